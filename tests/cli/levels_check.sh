#!/usr/bin/env bash
# `lumora levels check` passes the shipped levels and daily puzzles, prints its measures, and names the level and
# rule of a fault.
set -u
LUMORA="$1"
CONTENT="${LUMORA_CONTENT_DIR:?}"
TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

source "$(dirname "$0")/lib/word_sources.sh"
require_word_sources

out="$("$LUMORA" --content-dir "$CONTENT" levels check 2>&1)" || fail "shipped levels do not pass: $out"
echo "$out" | grep -q "^levels check: all 534 levels in .* and 731 daily puzzles from 2027-01-01 pass$" || fail "no summary line: $out"
echo "$out" | grep -q "^world  levels  letters  answers .*rare answers  common 5+ bonus only  refused words" || fail "no table per world: $out"
echo "$out" | grep -q "^all *534 .* 0 *0 " || fail "rare answers or common long words left as bonus only: $out"
echo "$out" | grep -q "^  29      5/4 " || fail "no curve per city: $out"

out="$("$LUMORA" --content-dir "$TMP/nowhere" levels check 2>&1)"; code=$?
[ "$code" -eq 2 ] || fail "levels check of a folder without levels exits 2, got $code: $out"
[[ "$out" == "lumora levels: $TMP/nowhere holds no levels/ folder (give --content-dir)"* ]] || fail "one line for a wrong folder: $out"

cp -r "$CONTENT/levels" "$TMP/levels"
level="$TMP/levels/World_1/SubWorld_2/Level_3.json"
sed -i 's/"validWords": "/"validWords": "Zzz|/' "$level"
rm "$TMP/levels/World_5/SubWorld_4/Level_17.json"
# A day's puzzle gone, another day's made the same puzzle as a level of the journey.
cp -r "$CONTENT/daily" "$TMP/daily"
rm "$TMP/daily/levels/2027-03-01.json"
cp "$CONTENT/levels/World_0/SubWorld_0/Level_2.json" "$TMP/daily/levels/2028-12-31.json"
# An injected form of a never-accepted word, and a mild word made an answer.
sed -i 's/"validWords": "/"validWords": "fucker|/' "$TMP/levels/World_2/SubWorld_0/Level_0.json"
sed -i 's/"answers": "\([^"]*\)"/"answers": "\1|damn"/' "$TMP/levels/World_0/SubWorld_0/Level_1.json"
out="$("$LUMORA" --content-dir "$TMP" levels check 2>&1)" && fail "a broken level passed"
echo "$out" | grep -q '^World_1/SubWorld_2/Level_3: letters\|^World_1/SubWorld_2/Level_3: bonus case: bonus word "Zzz"' ||
  fail "no message for the bad bonus word: $out"
echo "$out" | grep -q '^World_5/SubWorld_4/Level_17: missing: file not found$' || fail "no message for the missing level: $out"
echo "$out" | grep -q '^World_2/SubWorld_0/Level_0: blocklist: bonus word "fucker" is never accepted$' || fail "an inflection got through: $out"
echo "$out" | grep -q '^World_0/SubWorld_0/Level_1: never an answer: answer "damn"' || fail "a never-an-answer word passed as an answer: $out"
echo "$out" | grep -q '^daily/2027-03-01: missing: file not found$' || fail "no message for the missing day: $out"
echo "$out" | grep -q '^daily/2028-12-31: repeated wheel: .* repeats the letters of World_0/SubWorld_0/Level_2$' ||
  fail "a day repeating a level passed: $out"
echo "$out" | grep -q '^levels check: [0-9]* problem(s)' || fail "no failure summary: $out"

# A 100 MB level file is refused unread, by the checker and by the game, quickly.
cp -r "$CONTENT/levels/." "$TMP/levels/"
truncate -s 100M "$TMP/levels/World_0/SubWorld_0/Level_0.json"
out="$(timeout 20 "$LUMORA" --content-dir "$TMP" levels check 2>&1)"; code=$?
[ "$code" -eq 1 ] || fail "levels check on a 100 MB level exits 1, got $code: $out"
echo "$out" | grep -q '^World_0/SubWorld_0/Level_0: unreadable: file is 104857600 bytes, larger than the 1 MiB a level may have$' ||
  fail "no message for the 100 MB level: $out"
out="$(timeout 20 "$LUMORA" --content-dir "$TMP" --data-dir "$TMP/data" --headless --autoplay 1 2>&1)"; code=$?
[ "$code" -ne 124 ] || fail "the game took too long on a 100 MB level"
echo "$out" | grep -q '^autoplay: stuck on Jakarta 1: Level .*World_0/SubWorld_0/Level_0.json: file is 104857600 bytes' ||
  fail "the game does not name the level and the reason: $out"

# A level that reads but cannot be finished is refused by the game with the file and the reason.
cp "$CONTENT/levels/World_0/SubWorld_0/Level_1.json" "$TMP/levels/World_0/SubWorld_0/Level_0.json"
python3 - "$TMP/levels/World_0/SubWorld_0/Level_0.json" <<'PY'
import json, sys
level = json.load(open(sys.argv[1]))
first = level["answers"].split("|")[0]
level["answers"] += "|" + first.upper()
json.dump(level, open(sys.argv[1], "w"))
PY
out="$("$LUMORA" --content-dir "$TMP" --data-dir "$TMP/data2" --headless --autoplay 1 2>&1)"
echo "$out" | grep -q '^autoplay: stuck on Jakarta 1: Level .*Level_0.json: answer ".*" is there twice' ||
  fail "an unfinishable level is not named with its reason: $out"
echo "PASS"
