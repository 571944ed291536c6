#!/usr/bin/env bash
# The real programs under hostile conditions: a terminal that cannot place
# the cursor, output that is not a terminal, a terminal shrunk below 80 x 25
# while running, a file-size limit during the save, printing without a
# terminal, a print command that cannot start, and SIGTERM while the print
# command runs.
# Argument: the directory of the built programs.
set -u
. "$(dirname "$0")/lib.sh"
tm_start "$@"
prog=$bin/edit990-trekr
tm_init
cp "$root/samples/PRG2.DEF" "$TM_WORK/PRG2.DEF"
cp "$root/samples/edit990-trekr.bin" "$TM_WORK/sample.bin"
resting='Page Up, Page Down for Modes or Escape'

# wait_for_file FILE: until it exists (bounded).
wait_for_file() {
  local deadline=$((SECONDS + TM_TIMEOUT))
  while [ ! -e "$1" ] && ((SECONDS < deadline)); do sleep 0.05; done
  [ -e "$1" ]
}

# --- no screen that can be seen: refused before a key is read ------------------

# refused SESSION MESSAGE COMMAND...: the command, run in a pane with its
# standard error in a file, ends with 2 and that one line, and writes nothing.
refused() {
  local session=$1 want=$2 err=$TM_BASE/$1.err status
  shift 2
  rm -f "$TM_WORK/TEMP.PRG"
  tm_run "$session" 80 25 sh -c '"$@" 2>"$0"' "$err" "$@"
  tm_keys "$session" Escape Escape
  status=$(tm_wait_exit "$session")
  tm_kill "$session"
  [ "$status" == 2 ] && [ "$(cat "$err")" == "$want" ] && [ ! -e "$TM_WORK/TEMP.PRG" ] ||
    { echo "  status $status, stderr: $(cat "$err")"; return 1; }
}
check "TERM=dumb: refused with status 2 and the reason" refused dumb \
  "error: the terminal (TERM=dumb) cannot place the cursor, so the editor cannot show its screen" \
  env TERM=dumb "$prog" sample.bin 1
check "output not a terminal: refused with status 2 and the reason" refused redirected \
  "error: the editor shows its screen on a terminal" sh -c 'exec "$0" sample.bin 1 >/dev/null' "$prog"

# --- printing needs no terminal ---------------------------------------------------

cat >"$TM_BASE/copy-away" <<'EOF2'
#!/bin/sh
eval "last=\${$#}"
cp "$last" "$(dirname "$0")/printed"
EOF2
chmod +x "$TM_BASE/copy-away"

print_without_terminal() {
  local status
  rm -f "$TM_BASE/printed"
  (cd "$TM_WORK" && TERM=dumb PRGEDIT_PRINT_COMMAND="$TM_BASE/copy-away" \
    "$prog" sample.bin 3 </dev/null >/dev/null 2>&1)
  status=$?
  [ "$status" == 1 ] && cmp -s "$TM_BASE/printed" "$TM_WORK/TEMP.PRG" ||
    { echo "  status $status"; return 1; }
}
check "printing without a terminal: status 1, the report printed" print_without_terminal

print_command_missing() {
  local status err
  err=$( (cd "$TM_WORK" && PRGEDIT_PRINT_COMMAND="/no/such/lp -d x" \
    "$prog" sample.bin 3 </dev/null 2>&1 >/dev/null))
  status=$?
  [ "$status" == 2 ] &&
    [ "$err" == "error: the print command /no/such/lp could not be started: No such file or directory" ] ||
    { echo "  status $status, stderr: $err"; return 1; }
}
check "print command that cannot start: status 2, named with the reason" print_command_missing

# SIGTERM while the print command runs: the command gets it too, and the
# editor ends with 2 only once the command has ended (within its grace).
cat >"$TM_BASE/slow-print" <<'EOF2'
#!/bin/sh
dir=$(dirname "$0")
trap 'echo TERM > "$dir/print-got"; sleep 0.3; echo done > "$dir/print-finished"; exit 0' TERM
echo $$ > "$dir/print-started"
while :; do sleep 0.05; done
EOF2
chmod +x "$TM_BASE/slow-print"

term_passed_to_print_command() {
  rm -f "$TM_BASE"/print-*
  (cd "$TM_WORK" && exec env PRGEDIT_PRINT_COMMAND="$TM_BASE/slow-print" \
    "$prog" sample.bin 3 </dev/null >/dev/null 2>&1) &
  local pid=$! status
  wait_for_file "$TM_BASE/print-started" || { kill -KILL "$pid"; return 1; }
  kill -TERM "$pid"
  wait "$pid"
  status=$?
  [ "$status" == 2 ] && [ "$(cat "$TM_BASE/print-got" 2>/dev/null)" == TERM ] &&
    [ -e "$TM_BASE/print-finished" ] ||
    { echo "  status $status; got: $(cat "$TM_BASE/print-got" 2>/dev/null)"; return 1; }
}
check "SIGTERM while printing: passed on, waited for, status 2" term_passed_to_print_command

# --- a file-size limit during the save ----------------------------------------------

# With SIGXFSZ ignored the write fails instead of killing the program, and
# the scratch file goes with it; the editor says why and waits, and Q gives
# up.
size_limit_save() {
  rm -f "$TM_WORK"/TEMP.PRG*
  tm_run limit 80 25 sh -c 'ulimit -f 1; exec "$0" new.bin 2' "$prog"
  tm_wait_for limit 'Radio Defaults' >/dev/null && tm_settle limit
  tm_keys limit Escape
  tm_wait_for limit "$resting" >/dev/null && tm_settle limit
  tm_keys limit Escape
  tm_wait_for limit 'TEMP.PRG could not be written: File too large' >/dev/null || {
    echo "  no reason shown"
    return 1
  }
  tm_keys limit Q
  local status
  status=$(tm_wait_exit limit)
  tm_kill limit
  local left
  left=$(cd "$TM_WORK" && ls -d TEMP.PRG* 2>/dev/null)
  [ "$status" == 2 ] && [ -z "$left" ] || { echo "  status $status, left: $left"; return 1; }
}
check "save over the file-size limit: the reason shown, Q gives 2, no TEMP.PRG, no scratch file" size_limit_save

# --- the terminal shrunk while running ----------------------------------------------

notice_centred() { # SESSION WIDTH HEIGHT
  local text="terminal is $2 x $3; the editor needs at least 80 x 25"
  local pad=$((($2 - ${#text}) / 2)) line
  tm_wait_for "$1" "$text" >/dev/null || return 1
  tm_settle "$1"
  line=$(tm_screen "$1" | sed -n "$(($3 / 2 + 1))p")
  [ "$line" == "$(printf '%*s' "$pad" '')$text" ] || { echo "  line: '$line'"; return 1; }
  [ "$(tm_screen "$1" | grep -c .)" == 1 ] || { echo "  more than the notice shown"; return 1; }
}

resize_notice() {
  tm_run shrink 80 25 "$prog" sample.bin 1
  tm_wait_for shrink "$resting" >/dev/null && tm_settle shrink
  local before after
  before=$(tm_screen shrink)
  tm resize-window -t shrink -x 60 -y 20
  notice_centred shrink 60 20 || return 1
  # Keys typed while the screen cannot be seen do nothing.
  tm_keys shrink Escape
  tm resize-window -t shrink -x 79 -y 25
  notice_centred shrink 79 25 || return 1
  tm resize-window -t shrink -x 80 -y 25
  tm_wait_for shrink "$resting" >/dev/null && tm_settle shrink
  after=$(tm_screen shrink)
  [ "$before" == "$after" ] || { echo "  the screen after:"; echo "$after"; return 1; }
  tm_keys shrink Q
  local status
  status=$(tm_wait_exit shrink)
  tm_kill shrink
  [ "$status" == 1 ] && [ ! -e "$TM_WORK/TEMP.PRG" ] || { echo "  status $status"; return 1; }
}
check "terminal shrunk: a centred notice, keys dropped, the whole screen again" resize_notice

tm_finish
