#!/usr/bin/env bash
# Includes point down the layers only, and only the platform layer includes outside libraries.
set -u
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
CHECK="$ROOT/scripts/check-layers.sh"
TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

out="$(bash "$CHECK" "$ROOT/src" 2>&1)" || fail "the source tree breaks the layer order: $out"

mkdir -p "$TMP/src/engine" "$TMP/src/board/level" "$TMP/src/ui" "$TMP/src/content" "$TMP/src/rewards/gifts" \
  "$TMP/src/storage"
printf '#include "engine/engine.h"\n#include "content/level_loader.h"\n' > "$TMP/src/board/level/ok.cpp"
printf '#include "board/level/word_region.h"\n' > "$TMP/src/engine/up.cpp"
printf '#include <SDL.h>\n' > "$TMP/src/ui/sdl.cpp"
printf '#include "board/level/word_region.h"\n' > "$TMP/src/content/up.cpp"
printf '#include "platform/portable/crypto.h"\n' > "$TMP/src/rewards/gifts/backend.cpp"
printf '#include "platform/portable/crypto.h"\n' > "$TMP/src/storage/crypto_ok.cpp"
out="$(bash "$CHECK" "$TMP/src" 2>&1)" && fail "an upward include passed"
echo "$out" | grep -q '^engine/up.cpp:1: engine includes board/level/word_region.h from the board layer above it$' ||
  fail "no message for the upward include: $out"
echo "$out" | grep -q '^content/up.cpp:1: content includes board/level/word_region.h from the board layer above it$' ||
  fail "no message for the content layer's upward include: $out"
echo "$out" | grep -q '^rewards/gifts/backend.cpp:1: rewards is above storage and includes the platform header' ||
  fail "a feature folder above storage reached a platform header: $out"
echo "$out" | grep -q 'crypto_ok.cpp' && fail "storage was refused its backend: $out"
echo "$out" | grep -q '^ui/sdl.cpp:1: only the platform layer includes SDL.h$' || fail "no message for SDL outside platform: $out"
echo "$out" | grep -q 'level/ok.cpp' && fail "a downward include was refused: $out"

# The browser build picks its sources by folder: a new desktop backend stays out of it, a new
# portable file goes in, with no list to edit.
mkdir -p "$TMP/web/src/platform/desktop" "$TMP/web/src/platform/soft" "$TMP/web/src/platform/web" "$TMP/web/src/board/wheel"
touch "$TMP/web/src/platform/desktop/sdl_brand_new.cpp" "$TMP/web/src/platform/soft/new_canvas_part.cpp" \
  "$TMP/web/src/platform/web/web_thing.cpp" "$TMP/web/src/board/wheel/new_wheel_part.cpp"
listed="$(cmake -DROOT="$TMP/web" -P "$ROOT/web/web_sources.cmake" 2>&1)" || fail "web_sources.cmake failed: $listed"
echo "$listed" | grep -q 'sdl_brand_new' && fail "a desktop backend reached the browser build: $listed"
for part in new_canvas_part web_thing new_wheel_part; do
  echo "$listed" | grep -q "$part" || fail "$part is missing from the browser build: $listed"
done
exit 0
