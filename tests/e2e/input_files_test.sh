#!/usr/bin/env bash
# The files the programs only read, when they are not regular files: a FIFO
# or the terminal itself (/dev/tty) as the personality file or as PRG2.DEF,
# and a PRG2.DEF that is missing or a directory.  Every one of the thirteen
# programs, run in a real terminal, ends within a second with status 2 and
# one line on standard error naming the file and why; nothing is drawn and
# nothing is written.
# Argument: the directory of the built programs.
set -u
. "$(dirname "$0")/lib.sh"
tm_start "$@"
tm_init

programs="edit990-trekr edit990-trekr800 edit990-vestas-wb edit990-vestas edit990-vestasx
  edit-halcyon-s edit-trekr edit-vestas-wb edit-halcyon-sx edit-vestas edit-vestasx
  edit-trekr800 edit-halcyon-sx128"

# One folder a case: the arguments the programs get there, and the line they
# must end with.  The personality file is read only for operation "1".
cases="pf-fifo pf-tty def-fifo def-tty def-missing def-dir"
for c in $cases; do mkdir -p "$TM_BASE/$c"; done
for c in pf-fifo pf-tty; do cp "$root/samples/PRG2.DEF" "$TM_BASE/$c/PRG2.DEF"; done
mkfifo "$TM_BASE/pf-fifo/pf"
mkfifo "$TM_BASE/def-fifo/PRG2.DEF"
ln -s /dev/tty "$TM_BASE/def-tty/PRG2.DEF"
mkdir "$TM_BASE/def-dir/PRG2.DEF"

args_of() {
  case $1 in
    pf-fifo) echo "pf 1" ;;
    pf-tty) echo "/dev/tty 1" ;;
    *) echo "new.bin 2" ;;
  esac
}
error_of() {
  case $1 in
    pf-fifo) echo "error: pf is a FIFO, not a regular file" ;;
    pf-tty) echo "error: /dev/tty is a character device, not a regular file" ;;
    def-fifo) echo "error: PRG2.DEF is a FIFO, not a regular file" ;;
    def-tty) echo "error: PRG2.DEF is a character device, not a regular file" ;;
    def-missing) echo "error: PRG2.DEF could not be opened: No such file or directory" ;;
    def-dir) echo "error: PRG2.DEF could not be read: Is a directory" ;;
  esac
}

# Every program in every case, one after the other in one terminal, each
# given a second (timeout ends a program that blocks, with status 124).
# Standard error and the status go to files beside the case's folder.
for c in $cases; do args_of "$c" >"$TM_BASE/$c.args"; done
cat >"$TM_BASE/run-all" <<'EOF'
#!/bin/sh
base=$1 bin=$2 cases=$3 programs=$4
for c in $cases; do
  args=$(cat "$base/$c.args")
  for p in $programs; do
    (cd "$base/$c" && timeout --foreground -k 1 1 "$bin/$p" $args 2>"$base/$c.$p.err")
    echo $? >"$base/$c.$p.status"
  done
done
echo done >"$base/all.done"
EOF
chmod +x "$TM_BASE/run-all"
tm_run all 80 25 "$TM_BASE/run-all" "$TM_BASE" "$bin" "$cases" "$programs"
TM_TIMEOUT=60 tm_wait_exit all >/dev/null

# refused CASE PROGRAM: status 2 and the one line, nothing written.
refused() {
  local c=$1 p=$2 status err
  status=$(cat "$TM_BASE/$c.$p.status" 2>/dev/null)
  err=$(cat "$TM_BASE/$c.$p.err" 2>/dev/null)
  [ "$status" == 2 ] && [ "$err" == "$(error_of "$c")" ] && [ ! -e "$TM_BASE/$c/TEMP.PRG" ] ||
    { echo "  status ${status:-none}, stderr: $err"; return 1; }
}
for c in $cases; do
  for p in $programs; do
    check "$p $(args_of "$c") ($c): status 2 within a second, the reason" refused "$c" "$p"
  done
done
# The terminal shows nothing but tmux's own note of the ended command.
check "nothing was drawn" [ -z "$(tm_screen all | grep -v '^Pane is dead' | tr -d ' \n')" ]
tm_kill all

tm_finish
