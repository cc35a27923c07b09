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
  for _ in $(seq 600); do grep -q "level  1:" "$out" && break; sleep 0.1; done
  grep -q "level  1:" "$out" || { kill -KILL "$pid"; fail "the autoplay got going ($signal)"; }
  kill -"$signal" "$pid"
  wait "$pid"; code=$?
  [ "$code" -eq 1 ] || fail "a run stopped by SIG$signal exits as an unfinished autoplay (1), got $code"
  grep -q "^autoplay: stopped after [0-9]* of 500 levels" "$out" || fail "SIG$signal: the run ended through its quit: $(cat "$out")"
  level=$("$lumora" prefs get unlocked_level --data-dir "$work/$signal")
  [ "$level" -ge 1 ] || fail "SIG$signal: the progress made is saved (unlocked_level $level)"
done
echo ok
