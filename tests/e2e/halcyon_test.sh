#!/usr/bin/env bash
# The two Halcyon programs in a real terminal: channels typed into both
# banks of a new personality are committed and saved as their two halves in
# the bank rows of TEMP.PRG (worked out by hand), and the saved file opened
# again shows them in the grid.  edit-halcyon-s takes UHF channels, which
# ask no bandsplit question; edit-halcyon-sx takes VHF channels at A8 and B1.
set -uo pipefail
bin=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
tm_require_tmux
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

# --- edit-halcyon-s ---------------------------------------------------------
rm -f "$TM_WORK/TEMP.PRG"
tm_run s 80 25 "$bin/edit-halcyon-s" new.hex 2
check "edit-halcyon-s: the menu comes up" tm_wait_for s "$resting"
tm_keys s Enter
check "edit-halcyon-s: the grid is edited" tm_wait_for s 'Press Escape when editing is complete'
type_row s 4030250 4030250 2 0 3 5 Tab Y Y
down s 7
type_row s 4096000 4096000 Tab Tab N Y
tm_keys s Escape
check "edit-halcyon-s: the commit comes back to the menu" tm_wait_for s "$resting"
tm_keys s Escape
status=$(tm_wait_exit s)
check "edit-halcyon-s: leaving ends with status 0" [ "$status" = 0 ]
check "edit-halcyon-s: TEMP.PRG holds the two channels' halves" \
  cmp "$TM_BASE/s.expected" "$TM_WORK/TEMP.PRG"
tm_kill s

mv "$TM_WORK/TEMP.PRG" "$TM_WORK/s.hex"
tm_run s2 80 25 "$bin/edit-halcyon-s" s.hex 1
check "edit-halcyon-s: A1 shown again" tm_wait_for s2 'A 1 +403\.0250 +403\.0250 +203\.5 +\. +Y +Y'
check "edit-halcyon-s: B1 shown again" tm_wait_for s2 'B 1 +409\.6000 +409\.6000 +\. +\. +N +Y'
tm_keys s2 Escape
status=$(tm_wait_exit s2)
check "edit-halcyon-s: open and save, status 0" [ "$status" = 0 ]
check "edit-halcyon-s: open and save keeps every byte" cmp "$TM_WORK/s.hex" "$TM_WORK/TEMP.PRG"
tm_kill s2

# --- edit-halcyon-sx --------------------------------------------------------
rm -f "$TM_WORK/TEMP.PRG"
tm_run sx 80 25 "$bin/edit-halcyon-sx" new.hex 2
check "edit-halcyon-sx: the menu comes up" tm_wait_for sx "$resting"
tm_keys sx e
check "edit-halcyon-sx: the grid is edited" tm_wait_for sx 'Press Escape when editing is complete'
down sx 7
type_row sx 1465125 1465125 1 1 8 8 0 9 7 4 N N
type_row sx 1739875 1739875 Tab Tab y Y
tm_keys sx Escape
check "edit-halcyon-sx: the commit comes back to the menu" tm_wait_for sx "$resting"
tm_keys sx Escape
status=$(tm_wait_exit sx)
check "edit-halcyon-sx: leaving ends with status 0" [ "$status" = 0 ]
check "edit-halcyon-sx: TEMP.PRG holds A8 and B1 in rows 0-3" \
  cmp "$TM_BASE/sx.expected" "$TM_WORK/TEMP.PRG"
tm_kill sx

mv "$TM_WORK/TEMP.PRG" "$TM_WORK/sx.hex"
tm_run sx2 80 25 "$bin/edit-halcyon-sx" sx.hex 1
check "edit-halcyon-sx: A8 shown again" tm_wait_for sx2 '8 +146\.5125 +146\.5125 +118\.8 +97\.4 +N +N'
check "edit-halcyon-sx: B1 shown again" tm_wait_for sx2 'B 1 +173\.9875 +173\.9875 +\. +\. +Y +Y'
tm_keys sx2 x
status=$(tm_wait_exit sx2)
check "edit-halcyon-sx: open and save, status 0" [ "$status" = 0 ]
check "edit-halcyon-sx: open and save keeps every byte" cmp "$TM_WORK/sx.hex" "$TM_WORK/TEMP.PRG"
tm_kill sx2

tm_finish
