#!/usr/bin/env bash
# `lumora levels generate` rebuilds exactly the shipped levels, daily puzzles and definitions,
# showing its progress.
set -u
LUMORA="$1"
CONTENT="${LUMORA_CONTENT_DIR:?}"
TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

source "$(dirname "$0")/lib/word_sources.sh"
require_word_sources
"$LUMORA" levels generate --out "$TMP/levels" >"$TMP/stdout" 2>"$TMP/stderr" || fail "generate failed: $(cat "$TMP/stderr")"
grep -q 'generating World_5/SubWorld_4 ... 534/534' "$TMP/stderr" || fail "no progress line: $(cat "$TMP/stderr")"
grep -q '^generated 534 levels in .*, 731 daily puzzles in' "$TMP/stdout" || fail "no summary: $(cat "$TMP/stdout")"
diff -r "$CONTENT/levels" "$TMP/levels" >/dev/null || fail "generated levels differ from the shipped ones"
diff -r "$CONTENT/daily" "$TMP/daily" >/dev/null || fail "generated daily puzzles differ from the shipped ones"
cmp -s "$CONTENT/words/definitions.txt" "$TMP/words/definitions.txt" || fail "generated definitions differ from the shipped ones"
"$LUMORA" levels generate --dict "$TMP/none" --out "$TMP/other" >/dev/null 2>&1 && fail "generate without word lists succeeded"
echo "PASS"
