#!/usr/bin/env bash
# Printing from the real programs in a terminal: operation "3" writes the
# report to TEMP.PRG and hands it to the print command named by
# PRGEDIT_PRINT_COMMAND (here a script that copies the file away), the radio-IF
# question of edit990-vestasx comes up while printing, and the capital X
# writes HEX.PRG.
# Argument: the directory of the built programs.
set -u
. "$(dirname "$0")/lib.sh"
tm_start "$@"
fixtures=$here/../fixtures
tm_init

# The colour file: grid 1Fh, main window 17h, pop-up 30h, highlight 4Eh.
printf '\000\037\000\027\000\060\000\116\000' >"$TM_WORK/PRG2.DEF"

# The print command: records its arguments and copies the file it is given.
cat >"$TM_BASE/copy-away" <<'EOF'
#!/bin/sh
printf '%s\n' "$@" >"$(dirname "$0")/print-args"
eval "last=\${$#}"
cp "$last" "$(dirname "$0")/printed"
EOF
chmod +x "$TM_BASE/copy-away"
print_command="$TM_BASE/copy-away --copies=1"

# same_but_date GOT WANT: the two reports are equal but for the date at the
# end of line 5 (the program reads the real clock), which must be a ctime text.
same_but_date() {
  local got=$1 want=$2 got5 want5
  [ -f "$got" ] || return 1
  got5=$(sed -n 5p "$got")
  want5=$(sed -n 5p "$want")
  [ "${got5:0:53}" == "${want5:0:53}" ] || return 1
  [[ ${got5:53} =~ ^[A-Z][a-z]{2}\ [A-Z][a-z]{2}\ [\ 0-9][0-9]\ [0-9]{2}:[0-9]{2}:[0-9]{2}\ [0-9]{4}$'\r'$ ]] ||
    return 1
  cmp -s <(sed 5d "$got") <(sed 5d "$want")
}

# wait_for_file FILE: until it exists and is not empty (bounded).
wait_for_file() {
  local deadline=$((SECONDS + TM_TIMEOUT))
  while [ ! -s "$1" ] && ((SECONDS < deadline)); do sleep 0.1; done
  [ -s "$1" ]
}

# --- edit990-trekr prints a small image ---------------------------------------

cp "$fixtures/report-trekr.bin" "$TM_WORK/TREKR.BIN"
rm -f "$TM_BASE/printed" "$TM_BASE/print-args"
tm_run trekr 80 25 env PRGEDIT_PRINT_COMMAND="$print_command" "$bin/edit990-trekr" TREKR.BIN 3
status=$(tm_wait_exit trekr)
check "printing ends with status 1" [ "$status" == 1 ]
check "the print command got its own argument, then TEMP.PRG" \
  [ "$(cat "$TM_BASE/print-args" 2>/dev/null)" == $'--copies=1\nTEMP.PRG' ]
check "the printed file is the report" same_but_date "$TM_BASE/printed" "$fixtures/report-trekr.txt"
check "TEMP.PRG holds the same report" cmp -s "$TM_WORK/TEMP.PRG" "$TM_BASE/printed"
check "the personality file is left as it was" cmp -s "$TM_WORK/TREKR.BIN" "$fixtures/report-trekr.bin"
tm_kill trekr

# --- edit990-vestasx asks the radio IF while printing -------------------------

cp "$fixtures/report-vestasx.bin" "$TM_WORK/VESTASX.BIN"
rm -f "$TM_BASE/printed" "$TM_WORK/TEMP.PRG"
tm_run vestasx 80 25 env PRGEDIT_PRINT_COMMAND="$print_command" "$bin/edit990-vestasx" VESTASX.BIN 3
check "the radio-IF question comes up while printing" tm_wait_for vestasx 'Select Radio IF'
check "it offers F1 for a 57.5 MHz IF" tm_wait_for vestasx 'F1 for a 57.5 Mhz IF ,150 - 174Mhz'
tm_keys vestasx F1
status=$(tm_wait_exit vestasx)
check "F1 answers it and printing ends with status 1" [ "$status" == 1 ]
check "the report holds the VHF channel decoded with 57.5 MHz" \
  same_but_date "$TM_BASE/printed" "$fixtures/report-vestasx.txt"
tm_kill vestasx

# Q at the question ends with status 0: nothing is written, nothing printed.
rm -f "$TM_BASE/printed" "$TM_WORK/TEMP.PRG"
tm_run vestasx-q 80 25 env PRGEDIT_PRINT_COMMAND="$print_command" "$bin/edit990-vestasx" VESTASX.BIN 3
tm_wait_for vestasx-q 'Select Radio IF' >/dev/null
tm_keys vestasx-q Q
status=$(tm_wait_exit vestasx-q)
check "Q at the question ends with status 0" [ "$status" == 0 ]
check "Q leaves no TEMP.PRG" [ ! -e "$TM_WORK/TEMP.PRG" ]
check "Q prints nothing" [ ! -e "$TM_BASE/printed" ]
tm_kill vestasx-q

# --- the capital X writes HEX.PRG ---------------------------------------------

rm -f "$TM_WORK/HEX.PRG" "$TM_WORK/TEMP.PRG"
tm_run hex 80 25 "$bin/edit990-vestas-wb" NEW.BIN 2
tm_wait_for hex 'Channels Per Mode' >/dev/null
tm_keys hex Escape
tm_wait_for hex 'Page Up, Page Down for Modes or Escape' >/dev/null
tm_keys hex X
wait_for_file "$TM_WORK/HEX.PRG"
tm_keys hex Q
status=$(tm_wait_exit hex)
# The dump of the new personality, line by line as its layout gives them:
# 194 lines ending CR LF; channel lines 6-133 all the empty record
# 00000F0000000F00; scan type 8, radio flags 1EH and control flag 2 = 02H.
hex_line() { sed -n "${1}p" "$TM_WORK/HEX.PRG" | tr -d '\r'; }
new_dump_ok() {
  [ "$(wc -l <"$TM_WORK/HEX.PRG")" = 194 ] || return 1
  [ "$(grep -c $'\r$' "$TM_WORK/HEX.PRG")" = 194 ] || return 1
  [ "$(sed -n '6,133p' "$TM_WORK/HEX.PRG" | sort -u | tr -d '\r')" = \
    " 0  0  0  0  0  f  0  0  0  0  0  0  0  f  0  0 " ] || return 1
  [ "$(hex_line 5)" = "CHANNEL DATA 000H-3FFH" ] &&
    [ "$(hex_line 170)" = " 8  8  8  8  8  8  8  8 " ] &&
    [ "$(hex_line 176)" = "1e" ] &&
    [ "$(hex_line 194)" = " 2  2  2  2  2  2  2  2 " ]
}
check "X writes the HEX.PRG of the new personality" new_dump_ok
check "Q after the dump ends with status 1" [ "$status" == 1 ]
check "and saves nothing" [ ! -e "$TM_WORK/TEMP.PRG" ]
tm_kill hex

tm_finish
