#!/usr/bin/env bash
# The online services from the command line, with no network: remote settings read from a
# file URL are applied and stored, a later run without them keeps them, events land in the
# JSON-lines log, and a bad address in the settings stops the game with exit 2.
set -u
LUMORA="$1"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
DATA="$WORK/data"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pref() { "$LUMORA" --data-dir "$DATA" prefs get "$1" 2>&1; }

echo '{"AskReviewAtLevel": 3, "TimerPanelTimeGap": 45, "ShowBannerAd": "yes"}' > "$WORK/rc.json"
echo "{\"remoteConfig\": {\"url\": \"file://$WORK/rc.json\"}}" > "$WORK/online.json"
# Headless frames run unpaced while the fetch runs on its own thread: give it more frames
# until it has landed (a few runs at most).
for frames in 200 2000 20000 200000; do
  "$LUMORA" --headless --frames "$frames" --data-dir "$DATA" --config "$WORK/online.json" || fail "first run exited $?"
  [[ -f "$DATA/remote-config.json" ]] && break
done
[[ "$(pref AskReviewAtLevel)" == 3 ]] || fail "AskReviewAtLevel is $(pref AskReviewAtLevel), not 3"
[[ "$(pref TimerPanelTimeGap)" == 45 ]] || fail "TimerPanelTimeGap is $(pref TimerPanelTimeGap), not 45"
[[ "$(pref ShowBannerAd)" == 0 ]] || fail "a wrong type should give the default, got $(pref ShowBannerAd)"
[[ -f "$DATA/remote-config.json" ]] || fail "the fetched values were not kept in the data dir"

# Offline, nothing configured: the kept values hold, and the second launch is reported.
echo '{}' > "$WORK/offline.json"
"$LUMORA" --headless --frames 20 --data-dir "$DATA" --config "$WORK/offline.json" || fail "second run exited $?"
[[ "$(pref AskReviewAtLevel)" == 3 ]] || fail "the kept value was lost offline: $(pref AskReviewAtLevel)"
grep -Eq '"event":"returned_[0-9]+_times"' "$DATA/analytics.jsonl" 2>/dev/null || fail "no returned_N_times line in analytics.jsonl"
[[ ! -e "$DATA/analytics-outbox.jsonl" ]] || fail "an outbox was kept with no endpoint configured"

# With a store page the review sheet comes up after the seventh level; autoplay puts it away
# (as a player closing it) and plays on, and the flow counts as having succeeded.
echo '{"urls": {"store": "https://lumora.example/get"}}' > "$WORK/store.json"
REVIEW="$WORK/review"
"$LUMORA" --headless --autoplay 8 --data-dir "$REVIEW" --config "$WORK/store.json" >/dev/null || fail "autoplay past the review sheet exited $?"
[[ "$("$LUMORA" --data-dir "$REVIEW" prefs get IarAskedSuccessfully 2>&1)" == 1 ]] || fail "the review sheet was not shown and closed"

# Bad addresses: one line naming the setting, exit 2.
for bad in '{"remoteConfig": {"url": "gopher://x"}}' '{"analytics": {"endpoint": "file:///tmp/x"}}' \
           '{"urls": {"store": "javascript:alert(1)"}}' '{"web": {"timeoutSeconds": -1}}'; do
  echo "$bad" > "$WORK/bad.json"
  out="$("$LUMORA" --headless --frames 1 --data-dir "$DATA" --config "$WORK/bad.json" 2>&1)"
  rc=$?
  [[ $rc -eq 2 ]] || fail "$bad: exit $rc, not 2"
  [[ "$(printf '%s\n' "$out" | wc -l)" -eq 1 && "$out" == *" must be "* ]] || fail "$bad: message [$out]"
done

if [[ $failures -eq 0 ]]; then echo "online settings: all passed"; exit 0; fi
exit 1
