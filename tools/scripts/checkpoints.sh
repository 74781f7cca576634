#!/usr/bin/env bash
# Plays the whole game's journey leg after leg, each in a process of its own, and keeps where each leg ends
# as the checkpoint that the next starts from (tests/journeys/whole_game/). Run it after a change to the game
# that alters the journey, and commit what changed there. It takes about as long as all the legs together.
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake --preset debug --log-level=WARNING
cmake --build --preset debug --parallel "$(nproc)" --target puddlewhisk-tests
log=$(mktemp)
trap 'rm -f "$log"' EXIT
rm -rf tests/journeys/whole_game
legs=$(build/debug/puddlewhisk-tests --gtest_list_tests --gtest_filter='*/WholeGame.Leg/*' | sed -n 's/^  \([^ ]*\).*/\1/p')
for leg in $legs; do
  echo "$leg" >&2
  if ! PUDDLEWHISK_WRITE_CHECKPOINTS=1 build/debug/puddlewhisk-tests --gtest_filter="*/WholeGame.$leg" >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    exit 1
  fi
done
git status --short tests/journeys/whole_game
