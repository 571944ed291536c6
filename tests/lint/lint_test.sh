#!/usr/bin/env bash
# scripts/lint passes on the tree and fails, naming the file, the line and the
# rule, on each kind of fault planted in a scratch copy of the tree.  The
# real tree is only read.
set -uo pipefail
source=$1
scratch=$(mktemp -d "${TMPDIR:-/tmp}/prgedit-lint.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
  echo "FAIL $*"
  failures=$((failures + 1))
}

# A fresh copy of the C++ files and .clang-format, those git does not track
# yet included (a header being added is in the tree it builds); not a git
# checkout, so lint checks every file below it.
fresh_copy() {
  rm -rf "$scratch/tree"
  mkdir -p "$scratch/tree"
  (cd "$source" &&
    { git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h' .clang-format \
      2>/dev/null ||
      find . \( -name 'build*' -prune \) -o \
        \( -name '*.cpp' -o -name '*.h' -o -name .clang-format \) -type f -print0; } |
    while IFS= read -r -d '' file; do
      [ -f "$file" ] && printf '%s\0' "$file"
    done | xargs -0 cp --parents -t "$scratch/tree")
}

# Runs lint on the copy: its status, and its output in $scratch/out.
lint() {
  python3 "$source/scripts/lint" "$scratch/tree" >"$scratch/out" 2>&1
}

# Appends a line to a file of the copy and says at which line it stands.
plant() {
  local file=$scratch/tree/$1
  printf '%s\n' "$2" >>"$file"
  wc -l <"$file"
}

# expect_fault NAME FILE LINE RULE: lint fails and names FILE:LINE and RULE.
expect_fault() {
  local name=$1 file=$2 line=$3 rule=$4
  if lint; then
    fail "$name: lint passed"
  elif ! grep -q "^$file:$line: $rule: " "$scratch/out"; then
    fail "$name: no '$file:$line: $rule:' line in:"
    cat "$scratch/out"
  fi
}

fresh_copy
lint || {
  fail "lint does not pass on the tree:"
  cat "$scratch/out"
}
grep -q "files follow the layering" "$scratch/out" || fail "lint on the tree says no verdict"

# One fault per line: FILE|LINE APPENDED TO IT|RULE LINT NAMES.  Upward
# (the toolkit includes the editors' flow; the bottom layer the data
# layer), sideways between the families, a layer including a test header,
# a test and a fuzz target including what is no layer, curses above the
# platform, and a misformatted line.
planted=(
  'screen/screen.h|#include "editor_common/flow.h"|upward include'
  'platform/machine.cpp|#include "personality/mm_image.h"|upward include'
  'editor_single/menu.cpp|#include "editor_multimode/grid.h"|sideways include'
  'legacy128/menu.cpp|#include "editor_single/deliverables.h"|sideways include'
  'editor_common/grid.cpp|#include "tests/harness/run.h"|unknown include'
  'tests/personality/ctcss_test.cpp|#include "samples/PRG2.DEF"|unknown include'
  'fuzz/fuzz_support.cpp|#include "editor/grid.h"|unknown include'
  'screen/screen.cpp|#include <curses.h>|curses include'
  'editor_common/form.cpp|int   lint_probe ( ) { return 0 ; }|format'
)
for fault in "${planted[@]}"; do
  IFS='|' read -r file text rule <<<"$fault"
  fresh_copy
  line=$(plant "$file" "$text")
  expect_fault "$rule in $file" "$file" "$line" "$rule"
done

# Tests, fuzz targets and programs may include every layer.
fresh_copy
plant tests/platform/files_test.cpp '#include "editor_multimode/main.h"' >/dev/null
plant fuzz/fuzz_support.cpp '#include "legacy128/main.h"' >/dev/null
plant programs/edit-trekr.cpp '#include "editor_common/flow.h"' >/dev/null
lint || {
  fail "lint refuses includes of the layers from tests/, fuzz/ and programs/:"
  cat "$scratch/out"
}

# Every fault is reported, not only the first.
fresh_copy
plant screen/screen.h '#include "editor_common/flow.h"' >/dev/null
plant editor_common/form.cpp 'int   lint_probe ( ) { return 0 ; }' >/dev/null
lint
[ "$(grep -c ': \(upward include\|format\): ' "$scratch/out")" = 2 ] ||
  fail "two planted faults are not both reported"

# No clang-format 14: lint refuses to judge the format and says why.
fresh_copy
mkdir -p "$scratch/bin"
python=$(python3 -c 'import sys; print(sys.executable)')
printf '#!/bin/sh\necho "clang-format version 15.0.7"\n' >"$scratch/bin/clang-format"
chmod +x "$scratch/bin/clang-format"
if PATH=$scratch/bin "$python" "$source/scripts/lint" "$scratch/tree" >"$scratch/out" 2>&1; then
  fail "lint passed with clang-format 15"
elif ! grep -q "needs clang-format 14" "$scratch/out"; then
  fail "lint with clang-format 15 does not say it needs 14:"
  cat "$scratch/out"
fi

((failures)) && exit 1
echo "all checks passed"
