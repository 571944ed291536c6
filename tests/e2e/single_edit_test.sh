#!/usr/bin/env bash
# Editing one channel in a real terminal with each of the five row-layout
# programs: the typed row is committed into TEMP.PRG as the 16 characters the
# rules give (channel 1 is image row 14, characters 224-239), and the saved
# file shows the row again when it is opened.  None of these rows asks a
# question.
# Argument: the directory of the built programs.
set -uo pipefail
. "$(dirname "$0")/lib.sh"
tm_start "$@"
tm_init
cp "$here/../../samples/PRG2.DEF" "$TM_WORK/PRG2.DEF"

resting='Press Return to Edit, Escape to Leave'
editing='Press Escape when editing is complete'
vesta=00000F0000000F00

# program | transmit | receive | keys after the two frequencies | record | grid row 1 (columns 8-70)
cases=(
  # Rx N = (14,652,000 + 8,220,000) / 500 = 45744, Tx N = 29304, range code
  # 4; CCT Y as read is 3.
  "edit-trekr|1465200|1465200|Tab Tab Y Y|4A560300434E8B00|146.5200      146.5200"
  # The worked example: Rx N = 27860, Tx N = 30000, range code 6.
  "edit-vestas-wb|1500000|1500000|Tab Tab 0 Y|629D490060AE0300|150.0000      150.0000"
  # 6.25 kHz, 100.0 Hz out (position 11, 0BH) and 67.0 Hz in (01H), CCT Y
  # (code 11), STE N: flag nibble 2.
  "edit-vestas|1465125|1465125|1 0 0 0 0 6 7 0 Y N|239A2A10B07B21B0|146.5125      146.5125"
  # UHF 450 MHz: Rx N = (45,000,000 - 5,750,000) / 1250 = 31400,
  # Tx N = 36000 with its bit 15 in nibble 9; range code 2.
  "edit-vestasx|4500000|4500000|Tab Tab 0 Y|205F820028910200|450.0000      450.0000"
  # Rx N = 61505, Tx N = 68081: bits 16 and 6 in nibble 9; range code 6.
  "edit-trekr800|8510125|8510125|Tab Tab 0 Y|650F10006C901B00|851.0125      851.0125"
)

for entry in "${cases[@]}"; do
  IFS='|' read -r name tx rx keys record shown <<<"$entry"
  rm -f "$TM_WORK/TEMP.PRG" "$TM_WORK/saved.hex"
  tm_run "$name" 80 25 "$bin/$name" new.hex 2
  tm_wait_for "$name" "$resting" >/dev/null && tm_settle "$name"
  tm_keys "$name" E
  tm_wait_for "$name" "$editing" >/dev/null
  tm_type "$name" "$tx"
  tm_type "$name" "$rx"
  # shellcheck disable=SC2086 # the keys are separate tmux key names
  tm_keys "$name" $keys Escape
  check "$name: the commit takes the row" tm_wait_for "$name" "$resting"
  tm_keys "$name" Escape
  status=$(tm_wait_exit "$name")
  check "$name: leaving saves with status 0 (got $status)" [ "$status" == 0 ]
  got=$(head -c 240 "$TM_WORK/TEMP.PRG" | tail -c 16)
  check "$name: channel 1 is $record (got $got)" [ "$got" == "$record" ]
  empty=$vesta
  [ "$name" == edit-trekr800 ] && empty=0FFFFB000CFFFB00
  got=$(head -c 16 "$TM_WORK/TEMP.PRG")
  check "$name: channel 15 is empty (got $got)" [ "$got" == "$empty" ]
  check "$name: TEMP.PRG is the whole image" [ "$(wc -c <"$TM_WORK/TEMP.PRG")" -eq 256 ]
  tm_kill "$name"

  cp "$TM_WORK/TEMP.PRG" "$TM_WORK/saved.hex"
  tm_run "$name-again" 80 25 "$bin/$name" saved.hex 1
  tm_wait_for "$name-again" "$resting" >/dev/null && tm_settle "$name-again"
  line=$(tm_screen "$name-again" | sed -n 7p)
  check "$name: the saved channel is shown again" [ "${line:8:22}" == "$shown" ]
  tm_keys "$name-again" Escape
  status=$(tm_wait_exit "$name-again")
  check "$name: saved again as read (status $status)" cmp -s "$TM_WORK/saved.hex" "$TM_WORK/TEMP.PRG"
  tm_kill "$name-again"
done

tm_finish
