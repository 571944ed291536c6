#!/usr/bin/env bash
# Editing one channel of a new Trekr personality in a real terminal: the
# typed row is committed into TEMP.PRG with the record the rules give, and
# the saved file shows the row again when it is opened.
# Argument: the directory of the built programs.
set -u
. "$(dirname "$0")/lib.sh"
tm_start "$@"
prog=$bin/edit990-trekr
tm_init
cp "$root/samples/PRG2.DEF" "$TM_WORK/PRG2.DEF"

# Bytes COUNT at OFFSET of a file as "04 FA ...".
file_bytes() { od -An -tx1 -v -j "$2" -N "$3" "$1" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//' | tr a-f A-F; }

# --- edit channel 1 and leave -------------------------------------------------

tm_run edit 80 25 "$prog" new.bin 2
tm_wait_for edit 'Radio Defaults' && tm_settle edit
tm_keys edit Escape
tm_wait_for edit 'Page Up, Page Down for Modes or Escape' && tm_settle edit
tm_keys edit E
tm_wait_for edit 'Press Escape when editing is complete'
tm_type edit 1465200
tm_type edit 1465200
tm_keys edit Tab Tab 0 Y Escape
tm_wait_for edit 'Page Up, Page Down for Modes or Escape' && tm_settle edit
line=$(tm_screen edit | sed -n 7p)
check "the grid keeps the typed row" [ "${line:8:8}" == "146.5200" ]
tm_keys edit Escape
status=$(tm_wait_exit edit)
check "leaving saves with status 0 (got $status)" [ "$status" == 0 ]
check "TEMP.PRG is written" [ -s "$TM_WORK/TEMP.PRG" ]
check "nothing is written under the personality's name" [ ! -e "$TM_WORK/new.bin" ]

# Channel 1 is record 14 of page 0: the low nibbles of bytes E0H-EFH.  Trekr
# VHF 146.5200 MHz at 5 kHz: receive N = (14,652,000 + 8,220,000) / 500 =
# 45744, word 6530H, step code 10; transmit N = 29304, word E4B8H; range
# code 4 both ways.  Nibbles 4A560300 404E8B00; page 1 (high nibbles) holds
# the empty record 0FFFFB0008FFFB00 of the new personality.
record=$(file_bytes "$TM_WORK/TEMP.PRG" $((0xE0)) 16)
check "record of channel 1 (got $record)" [ "$record" == "04 FA F5 F6 F0 B3 00 00 04 80 F4 FE F8 BB 00 00" ]
count=$(file_bytes "$TM_WORK/TEMP.PRG" $((0x600)) 1)
check "page 0 counts one channel (got $count)" [ "$count" == "01" ]
tm_kill edit

# --- open the saved file again ------------------------------------------------

cp "$TM_WORK/TEMP.PRG" "$TM_WORK/saved.bin"
tm_run again 80 25 "$prog" saved.bin 1
tm_wait_for again '146\.5200' && tm_settle again
line=$(tm_screen again | sed -n 7p)
check "transmit field" [ "${line:8:8}" == "146.5200" ]
check "receive field" [ "${line:22:8}" == "146.5200" ]
check "CCT and STE fields" [ "${line:62:1}${line:70:1}" == "0Y" ]
tm_keys again Q
status=$(tm_wait_exit again)
check "Q at the menu ends with status 1 (got $status)" [ "$status" == 1 ]

tm_finish
