#!/usr/bin/env bash
# `lumora levels define WORD` prints what the board shows for a found word, and says so
# (exit 1) for a word without a definition.
set -u
LUMORA="$1"
CONTENT="${LUMORA_CONTENT_DIR:?}"
fail() { echo "FAIL: $*"; exit 1; }

out="$("$LUMORA" --content-dir "$CONTENT" levels define own)" || fail "define own failed: $out"
[ "$(echo "$out" | head -1)" = "OWN" ] || fail "no title line: $out"
echo "$out" | grep -q '^verb: have ownership or possession of$' || fail "no sense line: $out"
out="$("$LUMORA" --content-dir "$CONTENT" levels define Cars)" || fail "define Cars failed: $out"
echo "$out" | head -1 | grep -q '^CARS (a form of CAR)$' || fail "a plural does not point at its word: $out"

out="$("$LUMORA" --content-dir "$CONTENT" levels define zzxq 2>&1)"
[ $? -eq 1 ] || fail "a word without a definition did not exit 1"
[ "$out" = "No definition for ZZXQ" ] || fail "unclear line for a word without a definition: $out"
"$LUMORA" --content-dir "$CONTENT" levels define >/dev/null 2>&1
[ $? -eq 2 ] || fail "define without a word is not a usage error"
echo "PASS"
