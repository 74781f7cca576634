#!/usr/bin/env bash
# Runs the clang-tidy checks that .clang-tidy names over the release build's sources, or over the files named.
# `-j N` sets how many files are checked at once (6 by default). Exits non-zero on any finding.
set -euo pipefail
project=$(cd "$(dirname "$0")/../.." && pwd)
cd "$project"
source tools/scripts/packages.sh
jobs=6
if [[ ${1-} == -j ]]; then
  jobs=$2
  shift 2
fi

install_packages "${GAME_PACKAGES[@]}" clang-tidy
[[ -f build/build.ninja ]] || cmake --preset release --log-level=WARNING
# The build makes the generated sources and the precompiled header that the compile database names.
cmake --build build --parallel "$jobs" >/dev/null

# clang cannot read g++'s precompiled header, so it is given the header's source in its place.
tidy=build/tidy
pch=build/CMakeFiles/precompiled.dir/cmake_pch.hxx
mkdir -p $tidy
cp $pch $tidy/precompiled.hxx
sed -e "s|$project/$pch|$project/$tidy/precompiled.hxx|g" -e 's| -fpch-preprocess||g' \
  build/compile_commands.json >$tidy/compile_commands.json

files=("$@")
((${#files[@]})) || files=("$project/src/" "$project/tools/")
run-clang-tidy-14 -quiet -p $tidy -j "$jobs" -extra-arg=-Wno-unknown-warning-option "${files[@]}"
