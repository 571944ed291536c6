#!/usr/bin/env bash
# The two Halcyon programs in a real terminal: channels typed into both
# banks of a new personality are committed and saved as their two halves in
# the bank rows of TEMP.PRG (worked out by hand), and the saved file opened
# again shows them in the grid.  edit-halcyon-s takes UHF channels, which
# ask no bandsplit question; edit-halcyon-sx takes VHF channels at A8 and B1.
set -uo pipefail
. "$(dirname "$0")/lib.sh"
tm_start "$@"
tm_init
cp "$here/../../samples/PRG2.DEF" "$TM_WORK/PRG2.DEF"

resting='Press Return to Edit, Escape to Leave'
rows() { for _ in $(seq "$2"); do printf '%s' "$1"; done; }
down() { for _ in $(seq "$2"); do tm_keys "$1" Down; done; }

# edit-halcyon-s: A1 403.0250 MHz with CTCSS 203.5 Hz, CCT on; B1 409.6000
# MHz (transmit extension).  Bank counts 0 and 0, time 5, no answer held.
s_empty=00000F0000000F00
{
  printf '%s%s' "$s_empty" 05000F0000000F00
  printf '%s%s' 0990220009D00300 80BF2BF108000000
  rows "$s_empty" 12
  printf 0
} >"$TM_BASE/s.expected"

# edit-halcyon-sx: A8 146.5125 MHz (6.25 kHz, code 3) with CTCSS 118.8/97.4;
# B1 173.9875 MHz (code 11), CCT and STE on.  Counts 0 beside the 8 of the
# empty A7 and B8 halves, time 5 beside A8's transmit code 0.
sx_empty=08FFFF0008FFFF00
{
  printf '%s%s' 03FE231208FFFF00 057B210108FFFF00
  printf '%s%s' 08FFFF002B11E900 08FFFF00809DE300
  rows "$sx_empty" 12
} >"$TM_BASE/sx.expected"

type_row() {  # session tx rx; then the keys of the rest of the row
  local session=$1
  tm_type "$session" "$2"
  tm_type "$session" "$3"
  shift 3
  tm_keys "$session" "$@"
}

# edit_and_reopen NAME EXPECTED ENTER TYPING LEAVE REGEX...: a new
# personality, ENTER at the menu, the keys of the function TYPING, Escape
# (the commit) and Escape (the save); TEMP.PRG must be EXPECTED.  Then the
# saved file opened again shows a line for each REGEX, and LEAVE at the menu
# saves it again byte for byte.
edit_and_reopen() {
  local name=$1 expected=$2 enter=$3 typing=$4 leave=$5 status regex
  shift 5
  rm -f "$TM_WORK/TEMP.PRG"
  tm_run "$name" 80 25 "$bin/$name" new.hex 2
  check "$name: the menu comes up" tm_wait_for "$name" "$resting"
  tm_keys "$name" "$enter"
  check "$name: the grid is edited" tm_wait_for "$name" 'Press Escape when editing is complete'
  "$typing" "$name"
  tm_keys "$name" Escape
  check "$name: the commit comes back to the menu" tm_wait_for "$name" "$resting"
  tm_keys "$name" Escape
  status=$(tm_wait_exit "$name")
  check "$name: leaving ends with status 0" [ "$status" = 0 ]
  check "$name: TEMP.PRG holds the channels' halves" cmp "$expected" "$TM_WORK/TEMP.PRG"
  tm_kill "$name"

  mv "$TM_WORK/TEMP.PRG" "$TM_WORK/$name.hex"
  tm_run reopen 80 25 "$bin/$name" "$name.hex" 1
  for regex in "$@"; do
    check "$name: shown again: $regex" tm_wait_for reopen "$regex"
  done
  tm_keys reopen "$leave"
  status=$(tm_wait_exit reopen)
  check "$name: open and save, status 0" [ "$status" = 0 ]
  check "$name: open and save keeps every byte" cmp "$TM_WORK/$name.hex" "$TM_WORK/TEMP.PRG"
  tm_kill reopen
}

type_s() {
  type_row "$1" 4030250 4030250 2 0 3 5 Tab Y Y
  down "$1" 7
  type_row "$1" 4096000 4096000 Tab Tab N Y
}
edit_and_reopen edit-halcyon-s "$TM_BASE/s.expected" Enter type_s Escape \
  'A 1 +403\.0250 +403\.0250 +203\.5 +\. +Y +Y' 'B 1 +409\.6000 +409\.6000 +\. +\. +N +Y'

type_sx() {
  down "$1" 7
  type_row "$1" 1465125 1465125 1 1 8 8 0 9 7 4 N N
  type_row "$1" 1739875 1739875 Tab Tab y Y
}
edit_and_reopen edit-halcyon-sx "$TM_BASE/sx.expected" e type_sx x \
  '8 +146\.5125 +146\.5125 +118\.8 +97\.4 +N +N' 'B 1 +173\.9875 +173\.9875 +\. +\. +Y +Y'

tm_finish
