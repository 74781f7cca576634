#!/usr/bin/env bash
# Writes a picture of every screen, popup, room and dialogue, at each size and in each language, into DIR:
# tools/scripts/pictures.sh DIR. They go to DIR/LANGUAGE/WIDTHxHEIGHT/.
set -euo pipefail
[[ $# == 1 ]] || { echo "usage: $0 DIR" >&2; exit 2; }
folder=$(realpath -m "$1")
cd "$(dirname "$0")/../.."
cmake --preset debug --log-level=WARNING
cmake --build --preset debug --parallel "$(nproc)" --target puddlewhisk-tests
PUDDLEWHISK_PICTURES="$folder" ctest --preset debug --parallel 5 -R '^EveryScreen\.'
echo "$(find "$folder" -name '*.png' | wc -l) pictures in $folder"
