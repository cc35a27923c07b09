#!/usr/bin/env bash
# A wrong form of an ads setting stops the game at start with one line naming it, exit 2, and
# nothing written; good values start the game.
set -u
LUMORA="$1"
CONTENT="${LUMORA_CONTENT_DIR:?}"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

check() {  # name, the setting the line must name, file content
  printf '%s' "$3" >"$WORK/settings.json"
  rm -rf "$WORK/data"
  out="$("$LUMORA" --config "$WORK/settings.json" --data-dir "$WORK/data" --content-dir "$CONTENT" --headless --frames 1 2>&1)"; code=$?
  [ "$code" -eq 2 ] || fail "$1: exits 2, got $code: $out"
  [ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || fail "$1: prints one line: $out"
  [[ "$out" == "lumora: setting $2:"* ]] || fail "$1: names $2: $out"
  [ ! -e "$WORK/data" ] || fail "$1: wrote to the data dir"
}

check "upper-case app key" "ads/mediationAppKey" '{"ads": {"mediationAppKey": "4F7A1C9E2"}}'
check "short game id" "ads/gameId" '{"ads": {"gameId": "510438"}}'
check "fill above 1" "ads/fill" '{"ads": {"fill": 2}}'
check "negative fail rate" "ads/failRate" '{"ads": {"failRate": -1}}'
check "ads not an object" "ads" '{"ads": []}'

printf '%s' '{"ads": {"mediationAppKey": "0a1b2c3d4", "gameId": "1234567", "fill": 0.5, "loadSeconds": 3, "failRate": 0.1, "seed": 9}}' \
  >"$WORK/settings.json"
out="$("$LUMORA" --config "$WORK/settings.json" --data-dir "$WORK/good" --content-dir "$CONTENT" --headless --frames 5 2>&1)" ||
  fail "good ads settings start the game: $out"
echo "ok"
