#!/usr/bin/env bash
# The pop-ups of the single-personality programs in a real terminal: the key
# help opens from the menu with its lines, the key that closes it is
# consumed, and the screen comes back as it was, colours included.
set -uo pipefail
bin=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
tm_require_tmux
tm_init
cp "$here/../../samples/PRG2.DEF" "$TM_WORK/PRG2.DEF"

resting='Press Return to Edit, Escape to Leave'
c_line='C - CCT , Sets the Carrier Control Timer length'

# row_has SESSION ROW TEXT: screen row ROW (0-24) holds the text.
row_has() { tm_screen "$1" | sed -n "$(($2 + 1))p" | grep -qF -- "$3"; }
lacks() { ! "$@"; }

# The key help of edit-vestas (without the "C" line) and of edit-halcyon-s
# (with it); Escape closes it and does not leave the program.
for name in edit-vestas edit-halcyon-s; do
  tm_run "$name" 80 25 "$bin/$name" new.hex 2
  tm_wait_for "$name" "$resting" >/dev/null
  tm_settle "$name"
  before=$(tm_screen_colour "$name")
  tm_keys "$name" h
  check "$name: h opens the key help" tm_wait_for "$name" '- HELP -'
  check "$name: its first line" tm_wait_for "$name" 'Description of keys :'
  check "$name: the Esc line" \
    tm_wait_for "$name" 'Esc - Back up one Level, saves the current personality'
  check "$name: the last line" tm_wait_for "$name" 'Press any key to continue'
  if [ "$name" = edit-halcyon-s ]; then
    check "$name: the C line on row 13" row_has "$name" 13 "$c_line"
  else
    check "$name: no C line" lacks row_has "$name" 13 "$c_line"
    check "$name: row 11 holds the RETURN line" \
      row_has "$name" 11 'RETURN - Edit, Edits the Current personality'
  fi
  tm_keys "$name" Escape
  check "$name: Escape closes it" tm_wait_for "$name" "$resting"
  tm_settle "$name"
  check "$name: the screen is back as it was, colours included" \
    [ "$(tm_screen_colour "$name")" = "$before" ]
  check "$name: the closing Escape did not leave" [ ! -s "$TM_BASE/$name.status" ]
  tm_keys "$name" Escape
  status=$(tm_wait_exit "$name")
  check "$name: Escape at the menu then leaves with 0" [ "$status" = 0 ]
  tm_kill "$name"
done

tm_finish
