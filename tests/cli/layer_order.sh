#!/usr/bin/env bash
# Includes point down the layers only, and only the platform layer includes outside libraries.
set -u
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
CHECK="$ROOT/scripts/check-layers.sh"
TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

out="$(bash "$CHECK" "$ROOT/src" 2>&1)" || fail "the source tree breaks the layer order: $out"

mkdir -p "$TMP/src/engine" "$TMP/src/board" "$TMP/src/ui"
printf '#include "engine/engine.h"\n' > "$TMP/src/board/ok.cpp"
printf '#include "board/word_region.h"\n' > "$TMP/src/engine/up.cpp"
printf '#include <SDL.h>\n' > "$TMP/src/ui/sdl.cpp"
out="$(bash "$CHECK" "$TMP/src" 2>&1)" && fail "an upward include passed"
echo "$out" | grep -q '^engine/up.cpp:1: engine includes board/word_region.h from the board layer above it$' ||
  fail "no message for the upward include: $out"
echo "$out" | grep -q '^ui/sdl.cpp:1: only the platform layer includes SDL.h$' || fail "no message for SDL outside platform: $out"
echo "$out" | grep -q 'ok.cpp' && fail "a downward include was refused: $out"
exit 0
