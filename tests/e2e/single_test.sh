#!/usr/bin/env bash
# The seven single-personality programs in a real terminal: each starts, and
# Escape at the menu saves its new personality (16 empty channels in the
# model's own form; the Halcyon editors with time code 5 in character 17,
# edit-halcyon-s with its 257th character) with status 0.  The CCT time pop-up
# answers its function keys, the key help opens and closes over the menu with
# the screen back as it was, the grid's field help and a refused tone's list
# of valid codes open and close, and without arguments the banner comes with
# 2.
set -uo pipefail
. "$(dirname "$0")/lib.sh"
tm_start "$@"
tm_init
cp "$here/../../samples/PRG2.DEF" "$TM_WORK/PRG2.DEF"

resting='Press Return to Edit, Escape to Leave'
rows() { for _ in $(seq "$2"); do printf '%s' "$1"; done; }
vesta=00000F0000000F00

expected_of() {
  case $1 in
    edit-halcyon-s) printf '%s%s%s0' "$vesta" 05000F0000000F00 "$(rows "$vesta" 14)" ;;
    edit-halcyon-sx) printf '%s%s%s' 08FFFF0008FFFF00 0DFFFF0008FFFF00 "$(rows 08FFFF0008FFFF00 14)" ;;
    edit-trekr800) rows 0FFFFB000CFFFB00 16 ;;
    *) rows "$vesta" 16 ;;
  esac
}

for name in edit-halcyon-s edit-trekr edit-vestas-wb edit-halcyon-sx edit-vestas edit-vestasx \
  edit-trekr800; do
  rm -f "$TM_WORK/TEMP.PRG"
  expected_of "$name" >"$TM_BASE/$name.expected"
  tm_run "$name" 80 25 "$bin/$name" new.hex 2
  check "$name: the menu comes up" tm_wait_for "$name" "$resting"
  check "$name: the grid frame" tm_wait_for "$name" 'Tx Freq\. +Rx Freq\.'
  tm_keys "$name" Escape
  status=$(tm_wait_exit "$name")
  check "$name: Escape at the menu ends with status 0" [ "$status" = 0 ]
  check "$name: TEMP.PRG holds its new personality" cmp "$TM_BASE/$name.expected" "$TM_WORK/TEMP.PRG"
  check "$name: the personality file is not written" [ ! -e "$TM_WORK/new.hex" ]
  tm_kill "$name"
done

# The bank frame and the CCT time: F2 steps 3:00 to 3:30, F1 closes, and
# leaving saves code 6 in character 17.
rm -f "$TM_WORK/TEMP.PRG"
tm_run cct 80 25 "$bin/edit-halcyon-s" new.hex 2
tm_wait_for cct "$resting" >/dev/null
check "the bank frame labels bank B" tm_wait_for cct '^ *. *B 1 '
tm_keys cct C
check "C opens the CCT time" tm_wait_for cct 'CCT time 3:00 min\.'
tm_keys cct F2
check "F2 steps the time" tm_wait_for cct 'CCT time 3:30 min\.'
tm_keys cct F1
check "F1 closes it" tm_wait_for cct "$resting"
tm_keys cct Escape
status=$(tm_wait_exit cct)
check "leaving ends with status 0" [ "$status" = 0 ]
check "character 17 holds time code 6" [ "$(head -c 18 "$TM_WORK/TEMP.PRG" | tail -c 1)" = 6 ]
tm_kill cct

c_line='C - CCT , Sets the Carrier Control Timer length'

# row_has SESSION ROW TEXT: screen row ROW (0-24) holds the text.
row_has() { tm_screen "$1" | sed -n "$(($2 + 1))p" | grep -qF -- "$3"; }
lacks() { ! "$@"; }
# lacks_text SESSION TEXT: the settled screen does not show the text.
lacks_text() { tm_settle "$1" && ! tm_screen "$1" | grep -qF -- "$2"; }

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

# In the grid of edit-vestas: F5 on a tone field opens its help (the EIA form),
# Escape closes it and editing goes on; a tone off the list (101 Hz) refused by
# the commit shows the valid CTCSS codes after its message, any key closes the
# list and editing resumes on the tone, which the second commit takes.
rm -f "$TM_WORK/TEMP.PRG"
tm_run list 80 25 "$bin/edit-vestas" new.hex 2
tm_wait_for list "$resting" >/dev/null
tm_keys list E
tm_wait_for list 'Press Escape when editing is complete' >/dev/null
tm_type list 1500000
tm_type list 1500000
tm_type list 1010
tm_keys list F5
check "F5 on a tone opens the tone help" \
  tm_wait_for list 'You must use only EIA tones and codes listed in the'
tm_keys list Escape
check "Escape closes the tone help" lacks_text list 'EIA tones'
tm_keys list Tab 0 Y Escape
check "the refused tone: its message" tm_wait_for list 'CTCSS tone on 1 is Invalid'
check "the refused tone: the valid CTCSS codes" tm_wait_for list 'Valid CTCSS codes are:'
check "the list's last tone line" tm_wait_for list '179\.9  186\.2  192\.8  203\.5  210\.7'
tm_keys list x
check "a key closes the list" lacks_text list 'Valid CTCSS codes'
check "the message stays" tm_wait_for list 'CTCSS tone on 1 is Invalid'
tm_type list 1000
tm_keys list Escape
check "the second commit takes 100.0 Hz" tm_wait_for list "$resting"
tm_keys list Escape
status=$(tm_wait_exit list)
check "leaving ends with status 0" [ "$status" = 0 ]
check "TEMP.PRG is written" [ -s "$TM_WORK/TEMP.PRG" ]
tm_kill list

tm_run usage 80 25 "$bin/edit-vestasx"
status=$(tm_wait_exit usage)
check "no arguments: status 2" [ "$status" = 2 ]
check "no arguments: the banner" tm_wait_for usage 'Vesta SX Personality Code Editor Revision 5\.2'
check "no arguments: its fifth line" tm_wait_for usage 'Not for use with 45Mhz IF 136 to 153 Mhz Radios'
tm_kill usage

tm_finish
