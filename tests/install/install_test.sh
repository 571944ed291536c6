#!/usr/bin/env bash
# cmake --install puts every program in PREFIX/bin and the colour file and
# the sample personalities in PREFIX/share.
set -uo pipefail
build=$1
source=$2
prefix=$(mktemp -d "${TMPDIR:-/tmp}/prgedit-install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL cmake --install"; exit 1; }
failures=0
# The thirteen programs, as the end-to-end tests list them.
. "$source/tests/e2e/lib.sh"
for program in "${TM_PROGRAMS[@]}"; do
  [ -x "$prefix/bin/$program" ] || { echo "FAIL $program is not in bin"; failures=$((failures + 1)); }
done
for sample in "$source"/samples/PRG2.DEF "$source"/samples/*.bin "$source"/samples/*.hex; do
  cmp -s "$sample" "$prefix/share/$(basename "$sample")" ||
    { echo "FAIL $(basename "$sample") is not in share"; failures=$((failures + 1)); }
done
# An installed program runs: no arguments give the banner and status 2.
"$prefix/bin/edit-trekr" >"$prefix/out" 2>&1
status=$?
[ "$status" = 2 ] && grep -q 'Trekr Personality Code Editor Revision 5.2' "$prefix/out" ||
  { echo "FAIL the installed edit-trekr does not run"; failures=$((failures + 1)); }
((failures)) && exit 1
echo "all checks passed"
