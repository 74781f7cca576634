#!/usr/bin/env bash
# The game's cost in a real window under Xvfb with Mesa's software driver, beside build/puddlewhisk-blank-window in
# the same run: processor time of all threads at rest on the privacy notice, on the main menu, in a level with no
# input and in play, each with frames painting only what changed and painting whole pictures, with the game's own
# report on those frames (the setting "display.reportSeconds"). Then play once more with both settings at the same
# time, each on a display of its own, so that the two reports of frame times share what else the machine does.
# Build the release preset first.
#
#   tools/scripts/window_figures.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-3}
game=build/puddlewhisk
blank=build/puddlewhisk-blank-window
# A returning player past the tutorials, on level 14; the rating prompt is kept away.
returning=tests/journeys/whole_game/level-014/data
work=$(mktemp -d)
screen=:$((70 + RANDOM % 10))
other_screen=:$((80 + RANDOM % 10))
Xvfb "$screen" -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null &
xvfb=$!
Xvfb "$other_screen" -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null &
other_xvfb=$!
trap 'kill $xvfb $other_xvfb 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY=$screen LIBGL_ALWAYS_SOFTWARE=1
sleep 1
ticks=$(getconf CLK_TCK)

# Processor ticks of a process so far, all its threads, user and system.
ticks_of() { sed 's/.*) //' "/proc/$1/stat" | awk '{print $12 + $13}'; }

# Percent of one core that the process takes over the next SECONDS.
busy() {
  local before after
  before=$(ticks_of "$1")
  sleep "$2"
  after=$(ticks_of "$1")
  awk -v t=$((after - before)) -v hz="$ticks" -v s="$2" 'BEGIN { printf "%.1f", 100 * t / hz / s }'
}

returning_data() {
  rm -rf "$1"
  cp -r "$returning" "$1"
  python3 - "$1/preferences.json" <<'EOF'
import json, sys
path = sys.argv[1]
with open(path) as file:
    preferences = json.load(file)
preferences["ints"]["RateManager_DontShow"] = 1
with open(path, "w") as file:
    json.dump(preferences, file)
EOF
}

# Where the Play button and the free tiles of level 14 are in a 540x960 window, as the driver sees them.
returning_data "$work/plan"
printf 'wait 6\nlook\ntap 365 795\nwait 4\nlook\nquit\n' | build/puddlewhisk-drive --data-dir "$work/plan" 2>/dev/null |
  python3 -c '
import json, sys
looks = [json.loads(line) for line in sys.stdin if "\"scene\"" in line]
play = next(b for b in looks[0]["buttons"] if b["name"] == "PlayButton")
print(play["x"], play["y"])
for tile in looks[1]["tiles"]:
    if tile["free"]: print(tile["x"], tile["y"])
' >"$work/points"
read -r play_x play_y <"$work/points"

# Clicks at a point of the 540x960 layout, in the window as large as it opened.
click() {
  local window width
  window=$(xdotool search --name '^Puddlewhisk$' | head -1)
  width=$(xdotool getwindowgeometry "$window" | awk -F'[ x]+' '/Geometry/ {print $3}')
  xdotool mousemove --window "$window" $(($1 * width / 540)) $(($2 * width / 540)) click 1
}

tap_tiles() {
  tail -n +2 "$work/points" | head -16 | while read -r x y; do
    click "$x" "$y" 2>/dev/null || return 0
    sleep 0.6
  done
}

# Starts the game on SCREEN (notice, menu, level or play), painting changes only or not, with its data and log
# in DIR; sets pid.
start_game() {
  local screen=$1 changes=$2 dir=$3
  mkdir -p "$dir"
  if [[ $screen == notice ]]; then rm -rf "$dir/data" && mkdir -p "$dir/data"; else returning_data "$dir/data"; fi
  printf '{"display": {"paintChangesOnly": %s, "reportSeconds": 10}}' "$changes" >"$dir/settings.json"
  "$game" --data-dir "$dir/data" --settings "$dir/settings.json" --size 540x960 2>"$dir/log" &
  pid=$!
}

# What the game reported of frames in its REPORT-th span of ten seconds, from its log in DIR.
frames_of() { grep 'Frames:' "$1/log" | sed -n "$2p" | sed 's/.*Frames: //'; }

# One case of the game: SCREEN (notice, menu, level or play) and whether frames paint changes only. In play the
# taps go on from 12 s to about 22 s after the start, which the second report (11 to 21 s) covers.
run_game() {
  local screen=$1 changes=$2 pid percent report=3
  start_game "$screen" "$changes" "$work/one"
  sleep 6
  [[ $screen == level || $screen == play ]] && click "$play_x" "$play_y"
  sleep 6
  if [[ $screen == play ]]; then
    (tap_tiles &)
    sleep 0.5
    percent=$(busy "$pid" 8)
    report=2
  else
    sleep 8.5
    percent=$(busy "$pid" 10)
  fi
  sleep 2.5
  kill -TERM "$pid"
  wait "$pid" || true
  printf '%-7s %-6s %6s%%  %s\n' "$screen" "$changes" "$percent" "$(frames_of "$work/one" $report)"
}

# Play with both settings at once, on two displays, so that both see the same load from the rest of the machine.
run_pair() {
  local pid changes_pid whole_pid
  start_game play true "$work/changes"
  changes_pid=$pid
  DISPLAY=$other_screen start_game play false "$work/whole"
  whole_pid=$pid
  sleep 6
  click "$play_x" "$play_y"
  DISPLAY=$other_screen click "$play_x" "$play_y"
  sleep 6
  (tap_tiles &)
  (DISPLAY=$other_screen tap_tiles &)
  sleep 11
  kill -TERM "$changes_pid" "$whole_pid"
  wait "$changes_pid" "$whole_pid" || true
  printf 'play together, changes only: %s\n' "$(frames_of "$work/changes" 2)"
  printf 'play together, whole:        %s\n' "$(frames_of "$work/whole" 2)"
}

for ((run = 1; run <= runs; run++)); do
  echo "run $run"
  "$blank" >/dev/null &
  pid=$!
  sleep 10
  printf '%-14s %6s%%\n' blank "$(busy "$pid" 10)"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  for screen in notice menu level play; do
    for changes in true false; do run_game "$screen" "$changes"; done
  done
  run_pair
done
