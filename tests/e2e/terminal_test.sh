#!/usr/bin/env bash
# The terminal back end as a person sees it, through termdemo in tmux: the
# framed window in CP437 frame characters and colour, the key words of the
# terminal's keys, dropped escape sequences, the exit status, the refusal of
# a small terminal, and the terminal given back after a signal (modes, cursor
# and normal screen).
# Argument: the directory of the built programs.
set -u
. "$(dirname "$0")/lib.sh"
tm_start "$@"
demo=$bin/termdemo
tm_init

# --- drawing -----------------------------------------------------------------

rule() { # rule LEFT RIGHT: a 60-column frame line at column 10
  local line="          $1" i
  for ((i = 0; i < 58; i++)); do line+="─"; done
  printf '%s%s' "$line" "$2"
}

# sgr_before LINE TEXT: the SGR parameters in force where TEXT starts on LINE,
# as one ";"-separated list of every parameter since the last reset.
sgr_before() {
  local prefix=${1%%"$2"*} params="" seq
  while [[ $prefix =~ $'\e'\[([0-9\;]*)m(.*) ]]; do
    seq=${BASH_REMATCH[1]}
    prefix=${BASH_REMATCH[2]}
    if [ "$seq" = 0 ] || [ -z "$seq" ]; then params=""; else params+=";$seq"; fi
  done
  echo "$params;"
}
has_param() { [[ $1 == *";$2;"* ]]; }
# Bright white on blue (1Fh): 97, or bold 37, on 44.
bright_white_on_blue() {
  has_param "$1" 44 && { has_param "$1" 97 || { has_param "$1" 1 && has_param "$1" 37; }; }
}
# Yellow on red (4Eh): 93, or bold 33, on 41.
yellow_on_red() {
  has_param "$1" 41 && { has_param "$1" 93 || { has_param "$1" 1 && has_param "$1" 33; }; }
}

tm_run demo 80 25 "$demo"
tm_wait_for demo 'Terminal back end' && tm_settle demo
mapfile -t plain < <(tm_screen demo)
mapfile -t colour < <(tm_screen_colour demo)

check "top frame line ┌─┐ at row 5" [ "${plain[5]}" == "$(rule ┌ ┐)" ]
check "bottom frame line └─┘ at row 13" [ "${plain[13]}" == "$(rule └ ┘)" ]
sides_ok=true
for row in 6 7 8 9 10 11 12; do
  line=${plain[row]}
  [ "${line:10:1}" == "│" ] && [ "${line:69:1}" == "│" ] || sides_ok=false
done
check "frame sides │ at columns 10 and 69" $sides_ok
check "text inside the window" [ "${plain[7]:12:17}" == "Terminal back end" ]
check "colour terminal reports video mode 3" [ "${plain[8]:12:12}" == "video mode 3" ]
frame_sgr=$(sgr_before "${colour[5]}" "┌")
check "frame in bright white on blue (1Fh), SGR $frame_sgr" bright_white_on_blue "$frame_sgr"
hl_sgr=$(sgr_before "${colour[7]}" "Terminal back end")
check "highlight in yellow on red (4Eh), SGR $hl_sgr" yellow_on_red "$hl_sgr"
blink_sgr=$(sgr_before "${colour[10]}" "BLINK")
check "blink bit shows as SGR 5, SGR $blink_sgr" has_param "$blink_sgr" 5
check "cursor visible at row 12, column 12" \
  [ "$(tm_pane demo '#{cursor_flag} #{cursor_y} #{cursor_x}')" == "1 12 12" ]

# --- keys --------------------------------------------------------------------

# The termdemo session that key_gives talks to.
keys_session=demo
keys_read() { tm_screen "$keys_session" | sed -n 's/.*keys read: \([0-9]*\).*/\1/p'; }
# key_gives KEY WORD: sends one tmux key and expects termdemo to read WORD,
# and only that one key.
key_gives() {
  local count
  count=$(($(keys_read) + 1))
  tm_keys "$keys_session" "$1"
  if ! tm_wait_for "$keys_session" "keys read: $count +last key" 2>/dev/null; then
    echo "  $1: no key read (expected $2)"
    return 1
  fi
  local got
  got=$(tm_screen "$keys_session" | sed -n 's/.*keys read: [0-9]* *last key \([0-9A-F]*\).*/\1/p')
  [ "$got" == "$2" ] || echo "  $1: read $got, expected $2"
  [ "$got" == "$2" ] && tm_settle "$keys_session" && [ "$(keys_read)" == "$count" ]
}

key_table=(
  F1 3B00 F2 3C00 F5 3F00 F10 4400 NPage 5100 PPage 4900
  Up 4800 Down 5000 Left 4B00 Right 4D00 Home 4700 End 4F00 IC 5200 DC 5300
  Tab 0F09 BSpace 0E08 Enter 1C0D Space 3920
  a 1E61 A 1E41 Q 1051 1 0231 '\;' 273B '?' 353F
  C-a 1E01 C-c 2E03 C-s 1F13 C-z 2C1A
  KP1 4F31 KP0 5230 KPEnter 1C0D KP/ 352F
  Escape 011B
)
if [ "$TM_TERM" == tmux-256color ]; then key_table+=(S-F1 5400); fi
for ((i = 0; i < ${#key_table[@]}; i += 2)); do
  check "key ${key_table[i]} gives ${key_table[i + 1]}" key_gives "${key_table[i]}" "${key_table[i + 1]}"
done

# Unknown escape sequences (a CSI and an SS3 one) are dropped whole: the next
# key read is the "b" that follows them, not an Escape and characters.
tm_bytes demo 1b 5b 39 39 7e
tm_bytes demo 1b 4f 5a
check "unknown escape sequences are dropped" key_gives b 3062

p_then_parked() {
  key_gives p 1970 && tm_settle demo &&
    [ "$(tm_pane demo '#{cursor_flag}')" == 0 ]
}
check "cursor hidden when parked on row 25" p_then_parked

# Two Escapes arriving together are two Escape keys: termdemo leaves with 7.
tm_bytes demo 1b 1b
check "Escape twice leaves with status 7" [ "$(tm_wait_exit demo)" == 7 ]
tm_kill demo

# --- monochrome --------------------------------------------------------------

tm_run mono 80 25 env TERM=vt100 "$demo"
tm_wait_for mono 'Terminal back end' && tm_settle mono
mapfile -t plain < <(tm_screen mono)
mapfile -t colour < <(tm_screen_colour mono)
check "terminal without colour reports video mode 7" [ "${plain[8]:12:12}" == "video mode 7" ]
check "monochrome frame still ┌─┐" [ "${plain[5]}" == "$(rule ┌ ┐)" ]
hl_sgr=$(sgr_before "${colour[7]}" "Terminal back end")
no_colour() { ! [[ $1 =~ $'\e'\[[0-9\;]*(3|4)[0-7](;|m) ]]; }
check "monochrome highlight (70h) is reverse video, SGR $hl_sgr" has_param "$hl_sgr" 7
check "monochrome screen has no colours" no_colour "$(printf '%s\n' "${colour[@]}")"
tm_kill mono

# --- TERM=xterm-256color inside tmux -----------------------------------------

# tmux sends its own sequences for some keys (Home as ESC [ 1 ~), which this
# description names otherwise (ESC O H); the keys still arrive as PC keys.
if infocmp xterm-256color >/dev/null 2>&1; then
  tm_run xterm 80 25 env TERM=xterm-256color "$demo"
  tm_wait_for xterm 'Terminal back end' && tm_settle xterm
  keys_session=xterm
  xterm_keys=(Home 4700 End 4F00 IC 5200 DC 5300 PPage 4900 NPage 5100 Up 4800 F1 3B00 F5 3F00)
  for ((i = 0; i < ${#xterm_keys[@]}; i += 2)); do
    check "TERM=xterm-256color: key ${xterm_keys[i]} gives ${xterm_keys[i + 1]}" \
      key_gives "${xterm_keys[i]}" "${xterm_keys[i + 1]}"
  done
  keys_session=demo
  tm_kill xterm
fi

# --- small terminals ---------------------------------------------------------

small_refused() { # WIDTH HEIGHT
  local session=small$1x$2 err=$TM_BASE/small$1x$2.err
  tm_run "$session" "$1" "$2" sh -c 'exec "$0" 2>"$1"' "$demo" "$err"
  local status
  status=$(tm_wait_exit "$session")
  tm_kill "$session"
  local want="terminal is $1 x $2; the editor needs at least 80 x 25"
  [ "$status" == 2 ] || echo "  status $status, expected 2"
  [ "$(cat "$err")" == "$want" ] || echo "  message: $(cat "$err")"
  [ "$status" == 2 ] && [ "$(cat "$err")" == "$want" ]
}
check "79 x 25 terminal refused with status 2 and the message" small_refused 79 25
check "80 x 24 terminal refused with status 2 and the message" small_refused 80 24

# --- no terminal to read keys from -------------------------------------------

stdin_not_terminal() {
  local err=$TM_BASE/nostdin.err status
  tm_run nostdin 80 25 sh -c 'exec "$0" </dev/null 2>"$1"' "$demo" "$err"
  status=$(tm_wait_exit nostdin)
  tm_kill nostdin
  [ "$status" == 2 ] && [ "$(cat "$err")" == "error: the editor reads its keys from a terminal" ] ||
    { echo "  status $status, stderr: $(cat "$err")"; return 1; }
}
check "keys not from a terminal: refused with status 2" stdin_not_terminal

# With SIGHUP ignored (as under nohup), a terminal that goes away still ends
# the program instead of leaving it spinning on a keyboard that is gone.
hangup_ignored_ends() {
  local pidfile=$TM_BASE/hup.pid
  tm_run hup 80 25 sh -c 'trap "" HUP; echo $$ > "$1"; exec "$0"' "$demo" "$pidfile"
  tm_wait_for hup 'Terminal back end' >/dev/null || return 1
  local pid
  pid=$(cat "$pidfile")
  tm_kill hup
  local deadline=$((SECONDS + TM_TIMEOUT))
  while kill -0 "$pid" 2>/dev/null; do
    if ((SECONDS >= deadline)); then
      echo "  still running after the terminal went away"
      kill -KILL "$pid"
      return 1
    fi
    sleep 0.1
  done
}
check "terminal gone with SIGHUP ignored: the program ends" hangup_ignored_ends

unknown_terminal() {
  local err=$TM_BASE/unknown.err status
  tm_run unknown 80 25 env TERM=no-such-terminal sh -c 'exec "$0" 2>"$1"' "$demo" "$err"
  status=$(tm_wait_exit unknown)
  tm_kill unknown
  [ "$status" == 2 ] &&
    [ "$(cat "$err")" == "error: cannot set up the terminal (TERM=no-such-terminal)" ] ||
    { echo "  status $status, stderr: $(cat "$err")"; return 1; }
}
check "unknown terminal type: refused with status 2" unknown_terminal

# --- no screen until the first key wait --------------------------------------

banner_without_terminal() {
  local out status
  out=$(cd "$TM_WORK" && TERM=no-such-terminal "$demo" banner </dev/null 2>&1)
  status=$?
  [ "$status" == 1 ] && [ "$out" == "termdemo: no screen needed" ] ||
    echo "  status $status, output: $out"
  [ "$status" == 1 ] && [ "$out" == "termdemo: no screen needed" ]
}
check "banner printed and status 1 with no usable terminal" banner_without_terminal

# --- the terminal given back after signals -----------------------------------

cat >"$TM_WORK/tty_modes.sh" <<'EOF'
modes=$(stty -a)
line="tty:"
for flag in icanon echo isig icrnl opost; do
  case " $(echo "$modes" | tr ';\n' '  ') " in
    *" -$flag "*) line="$line -$flag" ;;
    *" $flag "*) line="$line $flag" ;;
    *) line="$line ?$flag" ;;
  esac
done
echo "$line"
EOF

tm_shell sh 80 25
tm_wait_for sh '^\$' >/dev/null
tm_type sh 'ulimit -c 0'
tm_keys sh Enter
# After a failed check: leave termdemo if it is still running.
leave_demo() {
  tm_keys sh Escape Escape
  tm_settle sh
  return 1
}
run_and_kill() { # SIGNAL EXPECTED_STATUS
  tm_type sh "sh -c 'echo \$\$ > demo.pid; exec \"\$0\"' $demo; echo \"status-$1=\$?\""
  tm_keys sh Enter
  tm_wait_for sh 'Terminal back end' >/dev/null || return 1
  tm_settle sh
  kill -"$1" "$(cat "$TM_WORK/demo.pid")"
  tm_wait_for sh "^status-$1=$2\$" || leave_demo || return 1
  tm_type sh "sh tty_modes.sh; echo ok-\$((40+$2))"
  tm_keys sh Enter
  tm_wait_for sh "^ok-$((40 + $2))\$" || return 1
  local screen
  screen=$(tm_screen sh)
  grep -qx "tty: icanon echo isig icrnl opost" <<<"$screen" ||
    { echo "  modes after SIG$1:"; grep '^tty:' <<<"$screen"; return 1; }
  ! grep -q 'Terminal back end' <<<"$screen" || { echo "  editor screen still shown"; return 1; }
  [ "$(tm_pane sh '#{alternate_on} #{cursor_flag}')" == "0 1" ] ||
    { echo "  alternate screen, cursor: $(tm_pane sh '#{alternate_on} #{cursor_flag}')"; return 1; }
  tm_type sh clear
  tm_keys sh Enter
  tm_settle sh
}
failure_restores() {
  tm_type sh "$demo fail 2>fail.err; echo \"status-fail=\$?\""
  tm_keys sh Enter
  tm_wait_for sh 'Terminal back end' >/dev/null || return 1
  tm_keys sh x
  tm_wait_for sh '^status-fail=2$' || leave_demo || return 1
  [ "$(cat "$TM_WORK/fail.err")" == "error: termdemo failed on purpose" ] ||
    { echo "  stderr: $(cat "$TM_WORK/fail.err")"; return 1; }
  tm_type sh "sh tty_modes.sh"
  tm_keys sh Enter
  tm_wait_for sh '^tty: icanon echo isig icrnl opost$' || return 1
  tm_type sh clear
  tm_keys sh Enter
  tm_settle sh
}
# A stop signal gives the terminal back while stopped; fg brings the whole
# screen back, and the keys still work.
stop_and_continue() {
  tm_type sh "sh -c 'echo \$\$ > demo.pid; exec \"\$0\"' $demo"
  tm_keys sh Enter
  tm_wait_for sh 'Terminal back end' >/dev/null || return 1
  tm_settle sh
  kill -TSTP "$(cat "$TM_WORK/demo.pid")"
  tm_wait_for sh 'Stopped' >/dev/null || leave_demo || return 1
  tm_type sh "sh tty_modes.sh"
  tm_keys sh Enter
  tm_wait_for sh '^tty: icanon echo isig icrnl opost$' || return 1
  [ "$(tm_pane sh '#{alternate_on} #{cursor_flag}')" == "0 1" ] ||
    { echo "  stopped: alternate screen, cursor: $(tm_pane sh '#{alternate_on} #{cursor_flag}')"; return 1; }
  tm_type sh fg
  tm_keys sh Enter
  tm_wait_for sh 'Terminal back end' >/dev/null || return 1
  tm_settle sh
  local screen
  screen=$(tm_screen sh)
  grep -q '┌──────' <<<"$screen" && grep -q 'video mode' <<<"$screen" ||
    { echo "  the screen after fg:"; echo "$screen"; return 1; }
  tm_keys sh x
  tm_wait_for sh 'keys read: 1 +last key 2D78' >/dev/null || return 1
  tm_keys sh Escape Escape
  tm_type sh 'echo "status-stop=$?"'
  tm_keys sh Enter
  tm_wait_for sh '^status-stop=7$' || return 1
  tm_type sh clear
  tm_keys sh Enter
  tm_settle sh
}
check "exception: status 2, error on stderr, terminal restored" failure_restores
check "SIGTSTP: terminal given back while stopped, whole screen after fg" stop_and_continue
check "SIGTERM: status 2, terminal restored" run_and_kill TERM 2
check "SIGINT: status 2, terminal restored" run_and_kill INT 2
check "SIGHUP: status 2, terminal restored" run_and_kill HUP 2
for sig in QUIT USR1 USR2 ALRM XCPU VTALRM PROF IO PWR RTMIN RTMAX; do
  check "SIG$sig: status 2, terminal restored" run_and_kill "$sig" 2
done
check "SIGABRT: re-raised (status 134), terminal restored" run_and_kill ABRT 134
check "SIGSEGV: re-raised (status 139), terminal restored" run_and_kill SEGV 139
tm_kill sh

tm_finish
