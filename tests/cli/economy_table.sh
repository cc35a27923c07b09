#!/usr/bin/env bash
# `lumora economy` prints the economy model's table per city for both players, and what the
# shop's prices come to: the first look around the third city without videos.
set -u
LUMORA="$1"
CONTENT="${LUMORA_CONTENT_DIR:?}"
fail() { echo "FAIL: $*"; exit 1; }

out="$("$LUMORA" --content-dir "$CONTENT" economy)" || fail "economy failed: $out"
[ "$(echo "$out" | grep -c '^| Christchurch | 18 | ')" = 2 ] || fail "not a table per player to the last city: $out"
echo "$out" | grep -q '^### A player who watches no videos$' || fail "no table for a player without videos"
echo "$out" | grep -A40 'watches no videos' | grep -q '^First look bought in city 3 (Mumbai)\. A chosen letter was affordable every time' \
  || fail "the prices no longer do what they were chosen for: $(echo "$out" | grep '^First')"
"$LUMORA" --content-dir "$CONTENT" economy extra >/dev/null 2>&1
[ $? -eq 2 ] || fail "a stray word is not a usage error"
echo "PASS"
