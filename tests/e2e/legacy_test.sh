#!/usr/bin/env bash
# The legacy 128-channel editor in a real terminal: a channel typed into
# mode 3 is committed into TEMP.PRG with the record the rules give, paging
# shows the other modes and the mode line, the scan option and the number
# entry answer the keyboard, and the saved file shows the row again.
# Argument: the directory of the built programs.
set -u
. "$(dirname "$0")/lib.sh"
tm_start "$@"
prog=$bin/edit-halcyon-sx128
tm_init
cp "$root/samples/PRG2.DEF" "$TM_WORK/PRG2.DEF"

bar='Edit    Scan\(by mode\)     CCT\(by mode\)   Modes   Help     Back'

# --- edit channel 1 of mode 3, page, leave -----------------------------------

tm_run edit 80 25 "$prog" new.hex 2
tm_wait_for edit "$bar" && tm_settle edit
check "a new personality has one mode" tm_wait_for edit ' Mode 1 of 1 Modes '
tm_keys edit U U
check "U pages to mode 3" tm_wait_for edit ' Mode 3 of 1 Modes '
tm_keys edit E
tm_wait_for edit 'Use Escape when editing is complete'
# 170.0000 MHz transmit with 67 Hz, 160.0000 MHz receive with 118.8 Hz, CCT
# and STE on.
tm_type edit 1700000
tm_type edit 1600000
tm_type edit 06701188YY
tm_keys edit Escape
check "the commit raises the highest mode" tm_wait_for edit ' Mode 3 of 3 Modes '
tm_wait_for edit "$bar" && tm_settle edit
line=$(tm_screen edit | sed -n 7p)
check "the grid keeps the typed row (${line:8:8})" [ "${line:8:8}" == "170.0000" ]
tm_keys edit PgDn
check "Page Down shows mode 2" tm_wait_for edit ' Mode 2 of 3 Modes '
line=$(tm_screen edit | sed -n 7p)
check "mode 2 is empty" [ "${line:8:8}" == "   .    " ]
tm_keys edit d d
check "d wraps from mode 1 to mode 8" tm_wait_for edit ' Mode 8 of 3 Modes '
# The scan option of mode 8: fixed priority on channel 12, after a refused 20.
tm_keys edit S
tm_wait_for edit 'Select SCAN option'
tm_keys edit F2
tm_wait_for edit 'Enter The Fixed Priority Channel'
tm_type edit 20
tm_keys edit Enter
check "20 is refused" tm_wait_for edit 'Enter Channel 1 through 16 Only'
tm_type edit 12
tm_keys edit Enter
tm_wait_for edit "$bar" && tm_settle edit
check "the pop-up has closed" [ -z "$(tm_screen edit | grep "SCAN option")" ]
tm_keys edit Escape
status=$(tm_wait_exit edit)
check "leaving saves with status 0 (got $status)" [ "$status" == 0 ]
check "TEMP.PRG holds 2048 characters" [ "$(wc -c <"$TM_WORK/TEMP.PRG")" == 2048 ]
check "nothing is written under the personality's name" [ ! -e "$TM_WORK/new.hex" ]

# Channel 1 of mode 3 is record 1 of mode 3, characters 528-543.  Receive
# (160 + 45) MHz / 5 kHz = 41000, word 14028H, code A; transmit 170 MHz /
# 5 kHz = 34000, word 10990H: flag nibble 8 + CCT 4; tones 18H and 09H with
# STE.
record=$(dd if="$TM_WORK/TEMP.PRG" bs=1 skip=528 count=16 2>/dev/null)
check "record of channel 1 of mode 3 (got $record)" [ "$record" == 0A0482090C900918 ]
check "the highest mode is 2 (three modes)" [ "$(dd if="$TM_WORK/TEMP.PRG" bs=1 skip=224 count=1 2>/dev/null)" == 2 ]
check "mode 8 has a fixed priority (scan type 0)" \
  [ "$(dd if="$TM_WORK/TEMP.PRG" bs=1 skip=56 count=1 2>/dev/null)" == 0 ]
check "on channel 12 (B)" [ "$(dd if="$TM_WORK/TEMP.PRG" bs=1 skip=120 count=1 2>/dev/null)" == B ]
tm_kill edit

# --- open the saved file again ------------------------------------------------

cp "$TM_WORK/TEMP.PRG" "$TM_WORK/saved.hex"
tm_run again 80 25 "$prog" saved.hex 1
tm_wait_for again ' Mode 1 of 3 Modes ' && tm_settle again
tm_keys again PgUp PgUp
tm_wait_for again '170\.0000' && tm_settle again
line=$(tm_screen again | sed -n 7p)
check "transmit field" [ "${line:8:8}" == "170.0000" ]
check "receive field" [ "${line:22:8}" == "160.0000" ]
check "tone fields" [ "${line:36:5}|${line:49:5}" == " 67.0|118.8" ]
check "CCT and STE fields" [ "${line:62:1}${line:70:1}" == "YY" ]
# Q in the grid ends with 2 and writes nothing.
rm -f "$TM_WORK/TEMP.PRG"
tm_keys again E Q
status=$(tm_wait_exit again)
check "Q in the grid ends with status 2 (got $status)" [ "$status" == 2 ]
check "and writes nothing" [ ! -e "$TM_WORK/TEMP.PRG" ]
tm_kill again

# Without two arguments: status 2 and nothing printed.
tm_run usage 80 25 "$prog" only-one
status=$(tm_wait_exit usage)
check "one argument: status 2 (got $status)" [ "$status" == 2 ]
tm_kill usage

tm_finish
