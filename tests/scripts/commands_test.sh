#!/usr/bin/env bash
# The two commands of the README as a newcomer meets them, on a copy of the
# scripts with cmake, ctest, the installer, lint and the benchmark stood in for by
# stubs that note what they are asked: scripts/run builds only the program
# it runs, in build/, and the build's lines come before the program starts;
# scripts/test builds and tests in folders of its own, never build/, so
# neither command rebuilds the other's folder.
# Argument: the source tree.
set -u
source=$(cd "${1:?usage: commands_test.sh SOURCE_DIR}" && pwd)
root=$(mktemp -d "${TMPDIR:-/tmp}/prgedit-commands.XXXXXX")
trap 'rm -rf "$root"' EXIT
cp -r "$source/scripts" "$source/programs" "$source/samples" "$root/"
mkdir "$root/stubs"
export LOG=$root/log

stub() { # stub PATH BODY: a shell script that notes its call, then runs BODY
  printf '#!/bin/sh\necho "$(basename "$0") $*" >>"$LOG"\n%s\n' "$2" >"$1"
  chmod +x "$1"
}
# cmake --build DIR ... --target NAME makes DIR/bin/NAME, a program that
# says that it runs.
stub "$root/stubs/cmake" '
[ "$1" = --build ] || exit 0
dir=$2 target=""
while [ $# -gt 0 ]; do [ "$1" = --target ] && target=$2; shift; done
echo "[100%] Built target ${target:-everything}"
[ -n "$target" ] || exit 0
mkdir -p "$dir/bin"
printf "#!/bin/sh\necho %s runs\n" "$target" >"$dir/bin/$target"
chmod +x "$dir/bin/$target"'
stub "$root/stubs/ctest" ''
stub "$root/scripts/setup" ''
stub "$root/scripts/bench" ''
stub "$root/scripts/lint" ''
export PATH=$root/stubs:$PATH

failures=0
check() {
  local what=$1
  shift
  if "$@"; then echo "ok   $what"; else
    echo "FAIL $what"
    failures=$((failures + 1))
  fi
}

# The folders a log's builds and test runs named.
folders() { sed -n 's/^cmake --build \([^ ]*\).*/\1/p; s/^ctest --test-dir \([^ ]*\).*/\1/p' "$LOG" | sort -u | tr '\n' ' '; }
builds() { grep '^cmake --build' "$LOG" | sed 's/ -j[0-9]*//'; }

: >"$LOG"
out=$(cd "$root" && scripts/run 2>&1)
check "scripts/run builds edit990-trekr alone, in build/" \
  [ "$(builds)" == "cmake --build $root/build --target edit990-trekr" ]
check "scripts/run shows the build's lines, then runs it" \
  [ "$(echo "$out" | grep -e 'Built target' -e 'runs')" == "$(printf '%s\n' \
    '[100%] Built target edit990-trekr' 'edit990-trekr runs')" ]

: >"$LOG"
mkdir "$root/work"
out=$(cd "$root/work" && ../scripts/run edit-trekr new.hex 2 2>&1)
check "scripts/run PROGRAM builds that program alone" \
  [ "$(builds)" == "cmake --build $root/build --target edit-trekr" ]
ran_here() { [ "$(echo "$out" | tail -1)" == "edit-trekr runs" ] && [ -e "$root/work/PRG2.DEF" ]; }
check "scripts/run PROGRAM runs it in the current directory with its colour file" ran_here

: >"$LOG"
out=$(cd "$root" && scripts/run edit-none 2>&1)
named_them() { [ ! -s "$LOG" ] && [[ $out == *edit-halcyon-sx128* ]]; }
check "scripts/run with an unknown program builds nothing and names the programs" named_them

: >"$LOG"
(cd "$root" && scripts/test >/dev/null 2>&1)
check "scripts/test builds and tests in build-test/, build-asan/ and build-fuzz/ alone" \
  [ "$(folders)" == "$root/build-asan $root/build-fuzz $root/build-test " ]
check "scripts/test benchmarks its own build" grep -q "^bench --bin $root/build-test/bin" "$LOG"

((failures)) && { echo "$failures check(s) failed"; exit 1; }
echo "all checks passed"
