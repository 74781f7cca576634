#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang's libFuzzer in build/fuzz, and runs each for SECONDS (300 by
# default), FUZZ_JOBS (6) at a time. Try: tools/scripts/fuzz.sh 60 csv rich_text
# Each target's corpus grows in build/fuzz/corpus/NAME, its log is build/fuzz/logs/NAME.log, and an input that
# fails is kept as build/fuzz/findings/NAME-*. Exits non-zero when any target found something.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/scripts/packages.sh

install_packages "${GAME_PACKAGES[@]}" clang-16 libclang-rt-16-dev
seconds=${1:-300}
shift || true
jobs=${FUZZ_JOBS:-6}
names=("$@")
if ((${#names[@]} == 0)); then
  for source in tests/fuzz/*_fuzz.cpp; do
    name=$(basename "$source" _fuzz.cpp)
    names+=("$name")
  done
fi

cmake --preset fuzz --log-level=WARNING
cmake --build --preset fuzz --target fuzz --parallel "$jobs"
mkdir -p build/fuzz/corpus build/fuzz/logs build/fuzz/findings

run_target() {
  local name=$1 seconds=$2
  mkdir -p "build/fuzz/corpus/$name"
  "build/fuzz/puddlewhisk-fuzz-${name//_/-}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="build/fuzz/findings/$name-" \
    "build/fuzz/corpus/$name" "tests/fuzz/seeds/$name" >"build/fuzz/logs/$name.log" 2>&1
}
export -f run_target

failed=0
printf '%s\n' "${names[@]}" | xargs -P "$jobs" -I{} bash -c 'run_target {} '"$seconds" || failed=1
for name in "${names[@]}"; do
  log=build/fuzz/logs/$name.log
  printf '%-18s %s  %s\n' "$name" "$(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -1 | cut -c1-60)" \
    "$(grep -oE 'stat::number_of_executed_units: [0-9]+' "$log" | cut -d' ' -f2) runs"
  grep -E '^==[0-9]+==ERROR|runtime error|deadly signal|Timeout|out-of-memory' "$log" | head -3 || true
done
exit $failed
