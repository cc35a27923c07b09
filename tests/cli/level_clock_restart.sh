#!/usr/bin/env bash
# The level clock outlives the run: a frontier level played in one run goes on from its time in
# the next, and a run on an older level neither reads nor keeps a time.
set -u
lumora="$1"
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data="$work/data"

# A returning player: the privacy questions answered, three levels won (the frontier is 0/0/3).
"$lumora" --headless --autoplay 3 --data-dir "$data" > "$work/setup.out" 2>&1 || fail "setup: $(cat "$work/setup.out")"
seconds() { "$lumora" prefs get level_progress_seconds --data-dir "$data"; }
play() { "$lumora" --headless --level "$1" --frames "$2" --data-dir "$data" > "$work/run.out" 2>&1 || fail "run: $(cat "$work/run.out")"; }

play 0/0/3 900  # 15 s of game time, the screen's fade-in among them
first=$(seconds)
[ "$first" -ge 13 ] && [ "$first" -le 15 ] || fail "the first run keeps its time (kept $first s of 15)"
play 0/0/3 600  # 10 s more
second=$(seconds)
[ "$second" -ge $((first + 8)) ] && [ "$second" -le $((first + 10)) ] ||
  fail "the second run goes on from the first's $first s (kept $second s)"
play 0/0/1 600  # an older level
[ "$(seconds)" -eq "$second" ] || fail "a replayed level leaves the frontier's time alone (now $(seconds) s)"
echo ok
