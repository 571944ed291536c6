# A small tmux driver for end-to-end tests of the real programs.  Source it
# from a test script, then:
#
#   tm_start "$@"                            # $bin, $root; skip (77) without tmux
#   tm_init                                  # own tmux server and work dir
#   tm_run demo 80 25 "$bin/termdemo"        # program in an 80 x 25 pane
#   tm_wait_for demo 'keys read'             # until the pane shows a text
#   tm_keys demo F1 NPage Escape             # tmux key names, one at a time
#   tm_settle demo; tm_screen demo           # settled screen as plain text
#   tm_screen_colour demo                    # with SGR sequences (-e)
#   status=$(tm_wait_exit demo)              # the program's exit status
#
# Every wait is bounded (TM_TIMEOUT seconds, default 15); a test that would
# hang fails instead.  Each test script has its own tmux server (socket), so
# tests run side by side under ctest -j, and tm_init removes it on exit.
# Programs run in $TM_WORK, with LC_ALL=C.UTF-8 and the pane's own TERM.

TM_TIMEOUT=${TM_TIMEOUT:-15}
TM_FAILURES=0

# The thirteen programs of the suite: the multi-mode, the single-personality
# and the legacy editor.
TM_PROGRAMS=(edit990-vestas-wb edit990-trekr edit990-vestas edit990-trekr800 edit990-vestasx
  edit-halcyon-s edit-trekr edit-vestas-wb edit-halcyon-sx edit-vestas edit-vestasx
  edit-trekr800 edit-halcyon-sx128)

# tm_require_tmux: every script starts with it; without tmux the test ends
# with status 77, which ctest reports as skipped (neither passed nor failed).
tm_require_tmux() {
  if ! command -v tmux >/dev/null 2>&1; then
    echo "skipped: tmux is not installed"
    exit 77
  fi
}

# tm_start "$@": every script starts with it.  Its one argument is the
# directory of the built programs, which goes to $bin; $here is this
# folder and $root the source tree.  Without tmux the test is skipped.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
tm_start() {
  bin=$(cd "${1:?usage: $(basename "$0") BIN_DIR}" && pwd)
  tm_require_tmux
}

# The tmux client, on this test's own server, with no user configuration.
tm() { env -u TMUX tmux -L "$TM_SOCKET" -f "$TM_CONF" "$@"; }

tm_cleanup() {
  [ -n "${TM_SOCKET:-}" ] && tm kill-server >/dev/null 2>&1
  [ -n "${TM_BASE:-}" ] && rm -rf "$TM_BASE"
  return 0
}

tm_init() {
  TM_BASE=$(mktemp -d "${TMPDIR:-/tmp}/prgedit-e2e.XXXXXX")
  TM_WORK=$TM_BASE/work
  mkdir -p "$TM_WORK"
  TM_SOCKET="prgedit-$$-$RANDOM$RANDOM"
  TM_CONF=$TM_BASE/tmux.conf
  # The pane's TERM: tmux's own description when the machine has it (it
  # knows Shift-F1), else the older "screen".
  TM_TERM=screen
  if infocmp tmux-256color >/dev/null 2>&1; then TM_TERM=tmux-256color; fi
  cat >"$TM_CONF" <<EOF
set -g default-terminal $TM_TERM
set -g status off
set -g remain-on-exit on
set -g history-limit 100
EOF
  export LC_ALL=C.UTF-8
  # Under LeakSanitizer, leave aside the one allocation ncurses cannot free.
  local supp
  supp=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lsan.supp
  export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$supp:print_suppressions=0"
  trap tm_cleanup EXIT
}

# tm_run SESSION WIDTH HEIGHT COMMAND [ARG...]: runs the command in a new
# detached session of exactly WIDTH x HEIGHT in $TM_WORK; its exit status
# goes to $TM_BASE/SESSION.status.
tm_run() {
  local session=$1 width=$2 height=$3
  shift 3
  local status_file=$TM_BASE/$session.status
  rm -f "$status_file"
  tm new-session -d -s "$session" -x "$width" -y "$height" -c "$TM_WORK" \
    sh -c 'f=$1; shift; "$@"; echo $? > "$f"' sh "$status_file" "$@"
}

# tm_shell SESSION WIDTH HEIGHT: an interactive sh (no line editing of its
# own, so what the terminal shows is what the programs left) in $TM_WORK.
tm_shell() {
  local session=$1 width=$2 height=$3
  tm new-session -d -s "$session" -x "$width" -y "$height" -c "$TM_WORK" \
    env PS1='$ ' sh -i
}

# tm_keys SESSION KEY...: sends tmux key names (Escape, F1, NPage, Up, BSpace,
# C-a, a ...) one at a time, 100 ms apart, so that Escape and the next key
# never arrive together as one escape sequence.
tm_keys() {
  local session=$1
  shift
  local key
  for key in "$@"; do
    tm send-keys -t "$session" "$key"
    sleep 0.1
  done
}

# tm_type SESSION TEXT: types the text literally.
tm_type() { tm send-keys -t "$1" -l "$2"; }

# tm_bytes SESSION HEX...: sends raw bytes, e.g. an escape sequence.
tm_bytes() {
  local session=$1
  shift
  tm send-keys -t "$session" -H "$@"
}

tm_screen() { tm capture-pane -p -t "$1"; }
tm_screen_colour() { tm capture-pane -p -e -t "$1"; }

# tm_settle SESSION: waits until the screen has not changed for ~300 ms.
tm_settle() {
  local session=$1 last now same=0
  local deadline=$((SECONDS + TM_TIMEOUT))
  last=$(tm_screen "$session")
  while ((SECONDS < deadline)); do
    sleep 0.1
    now=$(tm_screen "$session")
    if [ "$now" == "$last" ]; then
      same=$((same + 1))
      ((same >= 3)) && return 0
    else
      same=0
      last=$now
    fi
  done
  echo "screen of $session did not settle" >&2
  return 1
}

# tm_wait_for SESSION REGEX: waits until a line of the screen matches.
tm_wait_for() {
  local session=$1 regex=$2
  local deadline=$((SECONDS + TM_TIMEOUT))
  while ((SECONDS < deadline)); do
    tm_screen "$session" 2>/dev/null | grep -Eq -- "$regex" && return 0
    sleep 0.1
  done
  echo "timed out waiting for /$regex/ on $session; the screen:" >&2
  tm_screen "$session" >&2
  return 1
}

# tm_wait_exit SESSION: waits for the program of tm_run to end and prints its
# exit status ("timeout" when it does not end in time).
tm_wait_exit() {
  local status_file=$TM_BASE/$1.status
  local deadline=$((SECONDS + TM_TIMEOUT))
  while ((SECONDS < deadline)); do
    if [ -s "$status_file" ]; then
      cat "$status_file"
      return 0
    fi
    sleep 0.1
  done
  echo timeout
  return 1
}

# tm_pane SESSION FORMAT: a pane variable, e.g. '#{cursor_flag}'.
tm_pane() { tm display-message -p -t "$1" "$2"; }

tm_kill() { tm kill-session -t "$1" >/dev/null 2>&1 || true; }

# check DESCRIPTION COMMAND...: runs a check, reports it, counts failures.
check() {
  local what=$1
  shift
  if "$@"; then
    echo "ok   $what"
  else
    echo "FAIL $what"
    TM_FAILURES=$((TM_FAILURES + 1))
  fi
}

# tm_finish: the test's exit status.
tm_finish() {
  if ((TM_FAILURES)); then
    echo "$TM_FAILURES check(s) failed"
    return 1
  fi
  echo "all checks passed"
  return 0
}
