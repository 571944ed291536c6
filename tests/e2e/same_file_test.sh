#!/usr/bin/env bash
# Printing TEMP.PRG itself with the real programs: the report would replace
# the personality it reports, so each program refuses before anything is
# written, says why on standard error and ends with 2, under the name
# TEMP.PRG and through a link to it; printing runs nothing.
# Argument: the directory of the built programs.
set -u
. "$(dirname "$0")/lib.sh"
tm_start "$@"
tm_init
cp "$root/samples/PRG2.DEF" "$TM_WORK/PRG2.DEF"
cat >"$TM_BASE/print" <<EOF2
#!/bin/sh
touch "$TM_BASE/printed"
EOF2
chmod +x "$TM_BASE/print"

# refused PROGRAM NAME: the program's sample as TEMP.PRG, printed as NAME.
refused() {
  local sample status err
  sample=$(ls "$root/samples/$1".* | grep -v README)
  rm -f "$TM_WORK/TEMP.PRG" "$TM_WORK/p.lnk" "$TM_BASE/printed"
  cp "$sample" "$TM_WORK/TEMP.PRG"
  ln -s TEMP.PRG "$TM_WORK/p.lnk"
  err=$( (cd "$TM_WORK" && PRGEDIT_PRINT_COMMAND="$TM_BASE/print" "$bin/$1" "$2" 3 \
    </dev/null 2>&1 >/dev/null))
  status=$?
  [ "$status" == 2 ] || { echo "  status $status"; return 1; }
  [ "$err" == "error: $2 could not be printed: it is TEMP.PRG, where the report goes (copy it to another name first)" ] ||
    { echo "  stderr: $err"; return 1; }
  cmp -s "$sample" "$TM_WORK/TEMP.PRG" || { echo "  TEMP.PRG was changed"; return 1; }
  [ ! -e "$TM_BASE/printed" ] || { echo "  the print command ran"; return 1; }
}

for p in "${TM_PROGRAMS[@]}"; do
  for name in TEMP.PRG p.lnk; do
    check "$p $name 3: refused with status 2 and why, TEMP.PRG kept" refused "$p" "$name"
  done
done

tm_finish
