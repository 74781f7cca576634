#!/usr/bin/env bash
# Runs the suites of each test folder in one process, a process per folder, to show that no state of one world
# outlives it: ctest gives every test a process of its own and cannot see that.
#   tools/scripts/one_process.sh [--except folder] [folder ...]
# The default is every folder under tests/, and "top" for the files right under it; the built debug test
# program is used.
# Prints a line for each folder, and the failures; exits 1 if any folder fails.
set -uo pipefail
cd "$(dirname "$0")/../.."
program=build/debug/puddlewhisk-tests
logs=build/debug/one_process
mkdir -p "$logs"

suites_of() {
  local files
  if [ "$1" = top ]; then files=$(ls tests/*.cpp); else files=$(find "tests/$1" -name '*.cpp'); fi
  # A parameterised suite is named by its instantiation's prefix, a typed one by its type's number.
  {
    grep -hoE '^(TEST|TEST_F)\(\w+' $files | sed 's/.*(//; s/$/.*/'
    grep -hoE '^TYPED_TEST\(\w+' $files | sed 's/.*(//; s/$/\/*/'
    cat $files | tr '\n' ' ' | grep -oE 'INSTANTIATE_TEST_SUITE_P\(\s*\w*,\s*\w+' |
      sed -E 's/.*\(\s*(\w+),\s*(\w+)/\1\/\2.*/; s/.*\(\s*,\s*(\w+)/\1.*/'
  } | sort -u | paste -sd:
}

run_folder() {
  local filter
  filter=$(suites_of "$1")
  [ -n "$filter" ] || return 0
  if "$program" --gtest_filter="$filter" --gtest_brief=1 >"$logs/$1.log" 2>&1; then
    echo "$1: $(grep -m1 -oE '[0-9]+ tests? from [0-9]+ test suites? ran' "$logs/$1.log")"
  else
    echo "$1: FAILED, see $logs/$1.log"
    grep -E '^\[  FAILED  \].*\)$' "$logs/$1.log" | sed 's/^/  /'
    return 1
  fi
}
export -f suites_of run_folder
export program logs

except=fuzz
if [ "${1:-}" = --except ]; then
  except=$2
  shift 2
fi
if [ $# -eq 0 ]; then
  set -- top $(find tests -mindepth 1 -maxdepth 1 -type d ! -name fuzz ! -name "$except" -printf '%f\n' | sort)
fi
printf '%s\n' "$@" | xargs -P "$(nproc)" -I{} bash -c 'run_folder {}' || exit 1
