#!/usr/bin/env bash
# The print command, when it does not simply print: one that fails or is
# killed makes the print a failure (status 2 and a line that says why, the
# report left in TEMP.PRG); one that ignores the terminating signals is
# killed, with whatever it started, two seconds after the editor was told
# to end; a crash of the editor takes the command with it.  And the
# command still writes to the terminal, even where background output stops.
# Argument: the directory of the built programs.
set -u
. "$(dirname "$0")/lib.sh"
tm_start "$@"
tm_init
cp "$root/samples"/* "$TM_WORK/"
maker='Orvane Radio Communications : V.E. Zavozi Ruzidorave'

sample_of() { ls "$TM_WORK" | grep -E "^$1\.(bin|hex)\$"; }

# The report is in TEMP.PRG: the maker's line, indented, first.
report_kept() { [ "$(head -n 1 "$1/TEMP.PRG" 2>/dev/null | tr -d '\r' | sed 's/^ *//')" == "$maker" ]; }

# --- a command that fails, or that a signal ends ----------------------------------

# print_fails PROGRAM COMMAND WANT: printing without a terminal ends with 2,
# the one line WANT, and the report in TEMP.PRG.
print_fails() {
  local p=$1 command=$2 want=$3 status err
  rm -f "$TM_WORK/TEMP.PRG"
  err=$( (cd "$TM_WORK" && PRGEDIT_PRINT_COMMAND="$command" timeout 5 "$bin/$p" "$(sample_of "$p")" 3 \
    </dev/null 2>&1 >/dev/null))
  status=$?
  [ "$status" == 2 ] && [ "$err" == "$want" ] && report_kept "$TM_WORK" ||
    { echo "  status $status, stderr: $err"; return 1; }
}

# edit-vestasx asks its radio IF while printing, so it prints in a terminal.
for p in edit990-trekr edit990-trekr800 edit990-vestas-wb edit990-vestas edit990-vestasx \
  edit-halcyon-s edit-trekr edit-vestas-wb edit-halcyon-sx edit-vestas edit-trekr800 \
  edit-halcyon-sx128; do
  check "$p: a print command that ends with 1 gives 2 and says so" \
    print_fails "$p" false "error: the print command false ended with status 1"
done

vestasx_fails() {
  local err=$TM_BASE/vestasx.err status
  rm -f "$TM_WORK/TEMP.PRG"
  tm_run vestasx 80 25 sh -c 'PRGEDIT_PRINT_COMMAND=false "$@" 2>"$0"' "$err" \
    "$bin/edit-vestasx" edit-vestasx.hex 3
  tm_wait_for vestasx 'Select Radio IF' >/dev/null
  tm_keys vestasx F2
  status=$(tm_wait_exit vestasx)
  tm_kill vestasx
  [ "$status" == 2 ] && [ "$(cat "$err")" == "error: the print command false ended with status 1" ] &&
    report_kept "$TM_WORK" || { echo "  status $status, stderr: $(cat "$err")"; return 1; }
}
check "edit-vestasx: a print command that ends with 1 gives 2 and says so" vestasx_fails

printf '#!/bin/sh\nkill -TERM $$\n' >"$TM_BASE/die"
chmod +x "$TM_BASE/die"
for p in edit990-vestas edit-trekr edit-halcyon-sx128; do
  check "$p: a print command ended by a signal gives 2 and names the signal" print_fails "$p" \
    "$TM_BASE/die" "error: the print command $TM_BASE/die was ended by signal 15 (Terminated)"
done

# --- a command that ignores the signals, and a crash while it runs ---------------

# Ignores TERM, INT and HUP, and so does the second program it starts; it
# notes its pid and that program's in TAG.pids beside itself.
cat >"$TM_BASE/stubborn" <<'EOF'
#!/bin/sh
trap '' TERM INT HUP
sleep 600 &
echo $$ $! >"${0%/*}/$1.pids"
exec sleep 601
EOF
chmod +x "$TM_BASE/stubborn"

# alive PID...: those of the processes that have not ended (one that has
# ended may wait a while as a zombie for init to collect it).
alive() {
  local pid
  for pid in "$@"; do
    ps -o stat= -p "$pid" 2>/dev/null | grep -qv '^Z' && printf '%s ' "$pid"
  done
}

# pids_of TAG: the print command's two processes, once both run (bounded).
pids_of() {
  local deadline=$((SECONDS + TM_TIMEOUT)) pids=
  while ((SECONDS < deadline)); do
    pids=$(cat "$TM_BASE/$1.pids" 2>/dev/null)
    [ -n "$pids" ] && [ "$(alive $pids | wc -w)" == 2 ] && break
    sleep 0.05
  done
  echo "$pids"
}

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# signal_while_printing PROGRAM SIGNAL TAG: starts printing with the
# stubborn command, sends SIGNAL to the editor once the command runs, and
# writes "STATUS MILLISECONDS" (the editor's status and how long it took to
# end) to TAG.result.  An editor still there after ten seconds is killed.
signal_while_printing() {
  local p=$1 sig=$2 tag=$3 pid start status watchdog
  mkdir -p "$TM_BASE/$tag"
  cp "$TM_WORK/PRG2.DEF" "$TM_WORK/$(sample_of "$p")" "$TM_BASE/$tag/"
  (cd "$TM_BASE/$tag" && ulimit -c 0 && exec env PRGEDIT_PRINT_COMMAND="$TM_BASE/stubborn $tag" \
    "$bin/$p" "$(sample_of "$p")" 3 </dev/null >/dev/null 2>&1) &
  pid=$!
  pids_of "$tag" >/dev/null
  start=$(now_ms)
  kill "-$sig" "$pid"
  (sleep 10 && kill -KILL "$pid") 2>/dev/null &
  watchdog=$!
  wait "$pid"
  status=$?
  echo "$status $(($(now_ms) - start))" >"$TM_BASE/$tag.result"
  kill "$watchdog" 2>/dev/null
}

# ended TAG STATUS MAX_MS: the editor ended with STATUS within MAX_MS, and
# neither of the command's processes is left.
ended() {
  local status ms pids left
  read -r status ms <"$TM_BASE/$1.result"
  pids=$(cat "$TM_BASE/$1.pids" 2>/dev/null)
  left=$(alive $pids)
  [ -n "$pids" ] && [ "$status" == "$2" ] && ((ms <= $3)) && [ -z "$left" ] ||
    { echo "  status $status after $ms ms; left of ${pids:-no command}: $left"; return 1; }
}

# ends TAG...: what is left of the commands of a test that failed.
ends() {
  local tag
  for tag in "$@"; do kill -KILL $(cat "$TM_BASE/$tag.pids" 2>/dev/null) 2>/dev/null; done
}

# signal_each SIGNAL STATUS MAX_MS WHAT: SIGNAL to one program of each family
# at once while it prints, each then ending with STATUS within MAX_MS.
signal_each() {
  local sig=$1 status=$2 max_ms=$3 what=$4 p
  for p in edit990-trekr edit-vestas edit-halcyon-sx128; do
    signal_while_printing "$p" "$sig" "$sig-$p" 2>/dev/null &
  done
  wait
  for p in edit990-trekr edit-vestas edit-halcyon-sx128; do
    check "$p: $what" ended "$sig-$p" "$status" "$max_ms"
    ends "$sig-$p"
  done
}
# Each takes the two seconds' grace.
signal_each TERM 2 3000 "SIGTERM while a command that ignores it prints: 2 within three seconds, nothing left"
signal_each SEGV 139 2000 "SIGSEGV while printing: the crash goes on, nothing of the command left"

# In a terminal with a shell of its own, as a person would: Ctrl-C comes to
# the editor, which passes it on.
tm_shell shell 80 25
tm_wait_for shell '^\$' >/dev/null
mkdir -p "$TM_BASE/ctrl-c"
cp "$TM_WORK/PRG2.DEF" "$TM_WORK/edit990-vestas.bin" "$TM_BASE/ctrl-c/"

ctrl_c_while_printing() {
  local pids start ms left
  tm_type shell "cd $TM_BASE/ctrl-c && PRGEDIT_PRINT_COMMAND='$TM_BASE/stubborn ctrl-c' \
$bin/edit990-vestas edit990-vestas.bin 3; echo \"ended \$?\"; cd $TM_WORK"
  tm_keys shell Enter
  pids=$(pids_of ctrl-c)
  start=$(now_ms)
  tm_keys shell C-c
  tm_wait_for shell 'ended [0-9]+$' >/dev/null
  ms=$(($(now_ms) - start))
  left=$(alive $pids)
  ends ctrl-c
  tm_screen shell | grep -q 'ended 2$' && ((ms <= 3000)) && [ -z "$left" ] ||
    { echo "  after $ms ms; left of ${pids:-no command}: $left"; tm_screen shell; return 1; }
}
check "Ctrl-C while a command that ignores it prints: 2 within three seconds, nothing left" \
  ctrl_c_while_printing
tm_kill shell

# --- the command writes to the terminal --------------------------------------------

printf '#!/bin/sh\necho "request id is office-7 (1 file(s))"\n' >"$TM_BASE/say-id"
chmod +x "$TM_BASE/say-id"

tm_shell shell 80 25
tm_wait_for shell '^\$' >/dev/null

# request_id_shown STTY: prints from the shell in a terminal set up with
# STTY; the command's line shows, and printing ends with 1.
request_id_shown() {
  rm -f "$TM_WORK/TEMP.PRG"
  tm_type shell "clear; stty $1; PRGEDIT_PRINT_COMMAND=$TM_BASE/say-id $bin/edit-trekr \
edit-trekr.hex 3; echo \"printed \$?\"; stty -tostop"
  tm_keys shell Enter
  tm_wait_for shell '^printed [0-9]+$' >/dev/null
  tm_screen shell | grep -q '^request id is office-7 (1 file(s))$' &&
    tm_screen shell | grep -q '^printed 1$' && report_kept "$TM_WORK" ||
    { tm_screen shell | grep -v '^$'; return 1; }
}
check "the print command's line reaches the terminal; printing ends with 1" request_id_shown -tostop
check "so it does where background output stops (stty tostop)" request_id_shown tostop
tm_kill shell

tm_finish
