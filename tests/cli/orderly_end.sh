#!/usr/bin/env bash
# A headless run stopped by Ctrl-C or a polite kill ends like any other: the run quits
# (the autoplay summary is printed) and its saved data is kept.
set -u
lumora="$1"
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for signal in TERM INT; do
  out="$work/$signal.out"
  "$lumora" --headless --autoplay 500 --data-dir "$work/$signal" > "$out" 2>&1 &
  pid=$!
  # Wait (at most ~60 s) until the first level is done, so there is progress to keep.
  for _ in $(seq 600); do grep -qs "level  1:" "$out" && break; sleep 0.1; done
  grep -q "level  1:" "$out" || { kill -KILL "$pid"; fail "the autoplay got going ($signal)"; }
  kill -"$signal" "$pid"
  wait "$pid"; code=$?
  [ "$code" -eq 1 ] || fail "a run stopped by SIG$signal exits as an unfinished autoplay (1), got $code"
  grep -q "^autoplay: stopped after [0-9]* of 500 levels" "$out" || fail "SIG$signal: the run ended through its quit: $(cat "$out")"
  # Frames are cheap: by the time the poll sees level 1 the run may be cities further on, so
  # the saved frontier is checked as a whole (a new city starts at level 0) against the
  # levels the run says it finished.
  done_levels=$(sed -n 's/^autoplay: stopped after \([0-9]*\) of 500 levels.*/\1/p' "$out")
  get() { "$lumora" prefs get "$1" --data-dir "$work/$signal"; }
  frontier="$(get unlocked_world)/$(get unlocked_sub_world)/$(get unlocked_level)"
  [ "$frontier" != "0/0/0" ] || fail "SIG$signal: the progress made is saved (frontier $frontier)"
  crossed=$(get TotalLevelsCrossedTillNow)
  [ "$crossed" -ge "$done_levels" ] ||
    fail "SIG$signal: every level finished is counted ($crossed saved, $done_levels finished)"
done
echo ok
