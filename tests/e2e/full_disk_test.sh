#!/usr/bin/env bash
# Every program saving onto a full file system, in a real terminal: the
# reason on the save's row is shortened so that the choice stays whole
# ("- Esc to retry, Q to quit"), q and Q both give up with status 2 and the
# reason whole on standard error, and neither TEMP.PRG nor a scratch file is
# left.  The full file system is a small tmpfs, mounted in a mount namespace
# of the program's own (unshare); where the machine allows none the test is
# skipped.
# Argument: the directory of the built programs.
set -u
. "$(dirname "$0")/lib.sh"
tm_start "$@"
tm_init
cp "$root/samples/PRG2.DEF" "$TM_WORK/PRG2.DEF"

# in-full-fs DIR LEFT COMMAND...: runs the command in DIR, a full tmpfs of
# 64 KiB that only it sees, with the colour file copied there before it
# filled up; what is left in DIR afterwards goes to the file LEFT.
full_fs=$TM_BASE/in-full-fs
cat >"$full_fs" <<EOF2
#!/bin/sh
exec unshare -rm sh -c '
  dir=\$1 left=\$2; shift 2
  mount -t tmpfs -o size=64k prgedit-full "\$dir" || exit 99
  cp "$TM_WORK/PRG2.DEF" "\$dir/" && cd "\$dir" || exit 99
  head -c 1048576 /dev/zero >fill 2>/dev/null
  "\$@"; status=\$?
  ls -A >"\$left"
  exit \$status' sh "\$@"
EOF2
chmod +x "$full_fs"

mkdir "$TM_BASE/probe"
if ! "$full_fs" "$TM_BASE/probe" /dev/null sh -c '[ -e PRG2.DEF ] && ! echo x >more' 2>/dev/null; then
  echo "skipped: no tmpfs can be mounted in a namespace of its own here"
  exit 77
fi

multimode_resting='Page Up, Page Down for Modes or Escape'
single_resting='Press Return to Edit, Escape to Leave'
legacy_bar='Edit    Scan\(by mode\)     CCT\(by mode\)   Modes   Help     Back'
# The row is cut at column 80: of "No space left on device" there is room for
# 18 characters and "..." from column 0, 16 from column 2 (the legacy row).
line_at_0='  TEMP.PRG could not be written: No space left on d... - Esc to retry, Q to quit'
line_at_2='  TEMP.PRG could not be written: No space left on... - Esc to retry, Q to quit'

# start PROGRAM QUIT: a new personality of the program on its full disk.
start() {
  local s=$1-$2
  mkdir -p "$TM_BASE/$s.fs"
  tm_run "$s" 80 25 sh -c 'err=$1; shift; exec "$@" 2>"$err"' sh "$TM_BASE/$s.err" \
    "$full_fs" "$TM_BASE/$s.fs" "$TM_BASE/$s.left" "$bin/$1" new.hex 2
}

# leave PROGRAM QUIT: leaves the new personality; the save fails.
leave() {
  local s=$1-$2
  case $1 in
    edit990-*)
      tm_wait_for "$s" 'Radio Defaults' >/dev/null && tm_settle "$s"
      tm_keys "$s" Escape
      tm_wait_for "$s" "$multimode_resting" >/dev/null && tm_settle "$s"
      ;;
    edit-halcyon-sx128) tm_wait_for "$s" "$legacy_bar" >/dev/null && tm_settle "$s" ;;
    *) tm_wait_for "$s" "$single_resting" >/dev/null && tm_settle "$s" ;;
  esac
  tm_keys "$s" Escape
}

# whole_choice PROGRAM QUIT: the failure's row as the rules give it, then
# QUIT gives up.
whole_choice() {
  local s=$1-$2 row=25 col=0 want=$line_at_0 line status
  if [ "$1" == edit-halcyon-sx128 ]; then row=3 col=2 want=$line_at_2; fi
  tm_wait_for "$s" 'TEMP.PRG could not be written' >/dev/null && tm_settle "$s"
  line=$(tm_screen "$s" | sed -n "${row}p")
  tm_keys "$s" "$2"
  status=$(tm_wait_exit "$s")
  tm_kill "$s"
  [ "${line:$col}" == "$want" ] || { echo "  row: '$line'"; return 1; }
  [ "$status" == 2 ] || { echo "  status $status"; return 1; }
  [ "$(cat "$TM_BASE/$s.err")" == "error: TEMP.PRG could not be written: No space left on device" ] ||
    { echo "  stderr: $(cat "$TM_BASE/$s.err")"; return 1; }
  [ "$(echo $(cat "$TM_BASE/$s.left"))" == "PRG2.DEF fill" ] ||
    { echo "  left: $(echo $(cat "$TM_BASE/$s.left"))"; return 1; }
}

# The thirteen wait side by side for their keys, once for each way out.
for quit in q Q; do
  for p in "${TM_PROGRAMS[@]}"; do start "$p" "$quit"; done
  for p in "${TM_PROGRAMS[@]}"; do
    leave "$p" "$quit"
    check "$p, full disk, $quit: the whole choice, status 2, the reason, nothing left" \
      whole_choice "$p" "$quit"
  done
done

tm_finish
