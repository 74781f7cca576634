#!/usr/bin/env bash
# The game's cost in a real window under Xvfb with Mesa's software driver, beside build/puddlewhisk-blank-window in
# the same run: processor time of all threads at rest on the privacy notice, on the main menu, in a level with no
# input and in play, each with frames painting only what changed and painting whole pictures, with the game's own
# report on those frames (the setting "display.reportSeconds"). Build the release preset first.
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
screen=:$((70 + RANDOM % 20))
Xvfb "$screen" -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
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

# One case of the game: SCREEN (notice, menu, level or play) and whether frames paint changes only.
run_game() {
  local screen=$1 changes=$2 data="$work/data" log="$work/log" pid percent
  if [[ $screen == notice ]]; then rm -rf "$data" && mkdir -p "$data"; else returning_data "$data"; fi
  printf '{"display": {"paintChangesOnly": %s, "reportSeconds": 10}}' "$changes" >"$work/settings.json"
  "$game" --data-dir "$data" --settings "$work/settings.json" --size 540x960 2>"$log" &
  pid=$!
  sleep 6
  [[ $screen == level || $screen == play ]] && click "$play_x" "$play_y"
  sleep 6
  [[ $screen == play ]] && (tap_tiles &)
  sleep 8.5
  percent=$(busy "$pid" 10)
  sleep 1
  kill -TERM "$pid"
  wait "$pid" || true
  # The third report covers about the same ten seconds.
  printf '%-7s %-6s %6s%%  %s\n' "$screen" "$changes" "$percent" \
    "$(grep 'Frames:' "$log" | sed -n 3p | sed 's/.*Frames: //')"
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
done
