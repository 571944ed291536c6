#!/usr/bin/env bash
# edit990-trekr in a real terminal: a new personality left at once writes the
# model's defaults to TEMP.PRG with status 0 (and so do the other four
# programs); Q at the menu ends with 1 and
# writes nothing; without arguments the usage banner comes with status 2.
set -uo pipefail
. "$(dirname "$0")/lib.sh"
tm_start "$@"
tm_init
cp "$here/../../samples/PRG2.DEF" "$TM_WORK/PRG2.DEF"

# A new personality from the defaults' rules: every record in the model's
# empty pattern (each file byte holds the same nibble twice, so a record is
# 16 bytes repeated 64 times), then the register defaults.
trekr_record='\x00\xff\xff\xff\xff\xbb\x00\x00\x00\x88\xff\xff\xff\xbb\x00\x00'  # 0FFFFB0008FFFB00
vesta_record='\x00\x00\x00\x00\x00\xff\x00\x00\x00\x00\x00\x00\x00\xff\x00\x00'  # 00000F0000000F00
new_personality() {
  for _ in $(seq 64); do printf "$1"; done
  head -c $((0x208)) /dev/zero                        # ToneData, ChannelCounts
  printf '\x08\x08\x08\x08\x08\x08\x08\x08'           # ScanSelection
  head -c 16 /dev/zero                                # Priority1Channel, ModeControl1
  printf '\x1e\x00\x8a\x01\x0c\x00\x00\x00\x00\x02'   # 620H-629H
  head -c 14 /dev/zero                                # Reserved62A, HomeChannel
  printf '\x02\x02\x02\x02\x02\x02\x02\x02'           # ModeControl2
  head -c $((0x1c0)) /dev/zero                        # 640H-7FFH
}
expected=$TM_BASE/expected.bin
new_personality "$trekr_record" >"$expected"

resting='Page Up, Page Down for Modes or Escape'

tm_run new 80 25 "$bin/edit990-trekr" new.bin 2
tm_wait_for new 'Tx Freq\.'
tm_settle new
# Radio Defaults opens before the menu; Escape leaves it.
if ! tm_screen new | grep -q "$resting"; then
  check "Radio Defaults opens first" tm_wait_for new 'Radio Defaults'
  tm_keys new Escape
fi
check "the menu comes up" tm_wait_for new "$resting"
check "the mode line" tm_wait_for new 'Current Mode #1'
tm_keys new Escape
status=$(tm_wait_exit new)
check "Escape at the menu ends with status 0" [ "$status" = 0 ]
check "TEMP.PRG holds the new personality" cmp "$expected" "$TM_WORK/TEMP.PRG"
check "the personality file is not written" [ ! -e "$TM_WORK/new.bin" ]
tm_kill new

rm -f "$TM_WORK/TEMP.PRG"
cp "$here/../../samples/edit990-trekr.bin" "$TM_WORK/sample.bin"
tm_run quit 80 25 "$bin/edit990-trekr" sample.bin 1
tm_wait_for quit "$resting"
tm_keys quit PPage NPage NPage
check "Page Down from page 0 wraps to mode 8" tm_wait_for quit 'Current Mode #8'
tm_keys quit Q
status=$(tm_wait_exit quit)
check "Q at the menu ends with status 1" [ "$status" = 1 ]
check "Q writes nothing" [ ! -e "$TM_WORK/TEMP.PRG" ]
tm_kill quit

# The other four programs start in a real terminal too, and leaving at once
# writes their own new personality.
for program in edit990-vestas-wb:vesta edit990-vestas:vesta edit990-trekr800:trekr \
  edit990-vestasx:vesta; do
  name=${program%%:*}
  record_var=${program##*:}_record
  new_personality "${!record_var}" >"$TM_BASE/$name.bin"
  rm -f "$TM_WORK/TEMP.PRG"
  tm_run "$name" 80 25 "$bin/$name" new.bin 2
  tm_wait_for "$name" 'Tx Freq\.'
  tm_settle "$name"
  if ! tm_screen "$name" | grep -q "$resting"; then
    tm_keys "$name" Escape
  fi
  check "$name: the menu comes up" tm_wait_for "$name" "$resting"
  tm_keys "$name" Escape
  status=$(tm_wait_exit "$name")
  check "$name: Escape at the menu ends with status 0" [ "$status" = 0 ]
  check "$name: TEMP.PRG holds its new personality" cmp "$TM_BASE/$name.bin" "$TM_WORK/TEMP.PRG"
  tm_kill "$name"
done

tm_run usage 80 25 "$bin/edit990-vestasx"
status=$(tm_wait_exit usage)
check "no arguments: status 2" [ "$status" = 2 ]
check "no arguments: the banner" tm_wait_for usage 'Vesta SX Personality Code Editor Revision 5\.1'
tm_kill usage

tm_finish
