#!/usr/bin/env bash
# `lumora levels layout` prints the board layout of a level as JSON.
set -u
LUMORA="$1"
CONTENT="${LUMORA_CONTENT_DIR:?}"
TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

mkdir -p "$TMP/levels/World_0/SubWorld_0"
printf '{"word":"cabin","answers":"cab|ban|cabin|cain|bail","validWords":""}' > "$TMP/levels/World_0/SubWorld_0/Level_0.json"
out="$("$LUMORA" --content-dir "$TMP" levels layout --level 0/0/0 --board 600x400)" || fail "layout failed: $out"
flat="$(echo "$out" | tr -d ' \n')"
for field in '"numCol":1' '"numRow":5' '"cellSize":65.359' '"hasLongLine":false' '"answer":"BAN"' '"answer":"CABIN"'; do
  echo "$flat" | grep -q "$field" || fail "missing $field in: $out"
done
# Board order: length first, then alphabetical; the longest answer is the bottom row.
echo "$flat" | grep -q '"rows":\[{"answer":"BAN".*"answer":"CAB".*"answer":"BAIL".*"answer":"CAIN".*"answer":"CABIN","lineWidth":347.7[0-9]*,"x":126.1[0-9]*,"y":26.14' ||
  fail "rows out of order or misplaced: $out"

"$LUMORA" --content-dir "$CONTENT" levels layout --level 5/4/17 --board 440x340 | grep -q '"numCol"' || fail "shipped level has no layout"
"$LUMORA" --content-dir "$CONTENT" levels layout --level 0/0/0 --board wide >/dev/null 2>&1
[ $? -eq 2 ] || fail "a bad --board is not a usage error"
"$LUMORA" --content-dir "$TMP" levels layout --level 9/9/9 --board 440x340 >/dev/null 2>&1 && fail "a missing level gave a layout"
"$LUMORA" levels --help | grep -q "usage: lumora levels" || fail "levels --help prints the usage"
echo "PASS"
