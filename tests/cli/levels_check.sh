#!/usr/bin/env bash
# `lumora levels check` passes the shipped levels and names the level and rule of a fault.
set -u
LUMORA="$1"
CONTENT="${LUMORA_CONTENT_DIR:?}"
TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

out="$("$LUMORA" --content-dir "$CONTENT" levels check 2>&1)" || fail "shipped levels do not pass: $out"
echo "$out" | grep -q "^levels check: all 534 levels in .* pass$" || fail "no summary line: $out"

cp -r "$CONTENT/levels" "$TMP/levels"
level="$TMP/levels/World_1/SubWorld_2/Level_3.json"
sed -i 's/"validWords": "/"validWords": "Zzz|/' "$level"
rm "$TMP/levels/World_5/SubWorld_4/Level_17.json"
out="$("$LUMORA" --content-dir "$TMP" levels check 2>&1)" && fail "a broken level passed"
echo "$out" | grep -q '^World_1/SubWorld_2/Level_3: letters\|^World_1/SubWorld_2/Level_3: bonus case: bonus word "Zzz"' ||
  fail "no message for the bad bonus word: $out"
echo "$out" | grep -q '^World_5/SubWorld_4/Level_17: missing: file not found$' || fail "no message for the missing level: $out"
echo "$out" | grep -q '^levels check: [0-9]* problem(s)' || fail "no failure summary: $out"
echo "PASS"
