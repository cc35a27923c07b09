#!/usr/bin/env bash
# `lumora levels check` passes the shipped levels, prints its measures, and names the level and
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
echo "$out" | grep -q "^levels check: all 534 levels in .* pass$" || fail "no summary line: $out"
echo "$out" | grep -q "^world  levels  letters  answers .*rare answers  common 5+ bonus only  refused words" || fail "no table per world: $out"
echo "$out" | grep -q "^all *534 .* 0 *0 " || fail "rare answers or common long words left as bonus only: $out"
echo "$out" | grep -q "^  29      5/4 " || fail "no curve per city: $out"

cp -r "$CONTENT/levels" "$TMP/levels"
level="$TMP/levels/World_1/SubWorld_2/Level_3.json"
sed -i 's/"validWords": "/"validWords": "Zzz|/' "$level"
rm "$TMP/levels/World_5/SubWorld_4/Level_17.json"
# An injected form of a never-accepted word, and a mild word made an answer.
sed -i 's/"validWords": "/"validWords": "fucker|/' "$TMP/levels/World_2/SubWorld_0/Level_0.json"
sed -i 's/"answers": "\([^"]*\)"/"answers": "\1|damn"/' "$TMP/levels/World_0/SubWorld_0/Level_1.json"
out="$("$LUMORA" --content-dir "$TMP" levels check 2>&1)" && fail "a broken level passed"
echo "$out" | grep -q '^World_1/SubWorld_2/Level_3: letters\|^World_1/SubWorld_2/Level_3: bonus case: bonus word "Zzz"' ||
  fail "no message for the bad bonus word: $out"
echo "$out" | grep -q '^World_5/SubWorld_4/Level_17: missing: file not found$' || fail "no message for the missing level: $out"
echo "$out" | grep -q '^World_2/SubWorld_0/Level_0: blocklist: bonus word "fucker" is never accepted$' || fail "an inflection got through: $out"
echo "$out" | grep -q '^World_0/SubWorld_0/Level_1: never an answer: answer "damn"' || fail "a never-an-answer word passed as an answer: $out"
echo "$out" | grep -q '^levels check: [0-9]* problem(s)' || fail "no failure summary: $out"
echo "PASS"
