#!/usr/bin/env bash
# Saved data that the configured salts cannot read: the game and `prefs set` refuse with
# one line and write nothing; `prefs dump` still shows what it can.
set -u
LUMORA="$1"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
DATA="$WORK/data"

"$LUMORA" --headless --autoplay 2 --data-dir "$DATA" >/dev/null 2>&1 || fail "autoplay with the built-in salts"
before="$("$LUMORA" --data-dir "$DATA" prefs dump)" || fail "dump"
[[ "$before" == *$'unlocked_level\tencrypted\tint\t2'* ]] || fail "two levels won: $before"

for salts in '{"securePrefs": {"salt": 7}}' '{"securePrefs": {"kdfSalt": "00000000000000000000000000"}}'; do
  printf '%s' "$salts" >"$WORK/other.json"
  out="$("$LUMORA" --config "$WORK/other.json" --headless --autoplay 1 --data-dir "$DATA" 2>&1)"; code=$?
  [ "$code" -eq 2 ] || fail "game with other salts exits 2, got $code: $out"
  [ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || fail "one line: $out"
  [[ "$out" == "lumora: none of the "*" encrypted records of the saved data can be read"* ]] || fail "message: $out"
  out="$("$LUMORA" --config "$WORK/other.json" --data-dir "$DATA" prefs set coins 999 2>&1)"; code=$?
  [ "$code" -eq 2 ] || fail "prefs set with other salts exits 2, got $code: $out"
  [[ "$out" == *"put back the salts it was saved with"* ]] || fail "prefs set message: $out"
  "$LUMORA" --config "$WORK/other.json" --data-dir "$DATA" prefs dump >/dev/null || fail "dump with other salts"
  after="$("$LUMORA" --data-dir "$DATA" prefs dump)" || fail "dump after"
  [ "$before" == "$after" ] || fail "something was written with other salts"
done

# A fresh data dir has nothing to misread: other salts are fine there.
printf '{"securePrefs": {"salt": 7}}' >"$WORK/other.json"
"$LUMORA" --config "$WORK/other.json" --headless --autoplay 1 --data-dir "$WORK/fresh" >/dev/null 2>&1 || fail "fresh dir"
echo ok
