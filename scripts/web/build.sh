#!/usr/bin/env bash
# Builds the static site: the game compiled to WebAssembly with its content package, the page,
# the web manifest and the service worker (stamped with this build's id so caches renew).
# Usage: build.sh SITE WORK [JOBS]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
site="$(mkdir -p "$1" && cd "$1" && pwd)"; work="$(mkdir -p "$2" && cd "$2" && pwd)"; jobs="${3:-8}"
# Debian's node does not look in Debian's own module folder, where node-acorn puts acorn.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
bash "$root/scripts/web/subset-fonts.sh" "$work/fonts"
emcmake cmake -S "$root/web" -B "$work/obj" -DCMAKE_BUILD_TYPE=Release -DLUMORA_WERROR=ON -DLUMORA_WEB_FONTS="$work/fonts" \
  -DLUMORA_THIRD_PARTY="$work/third" -DLUMORA_HEADERS="$work/headers" -DLUMORA_SITE_DIR="$site" >"$work/configure.log" 2>&1 ||
  { tail -n 30 "$work/configure.log" >&2; exit 1; }
echo "lumora web: compiling (log in $work/build.log)"
cmake --build "$work/obj" -j "$jobs" >"$work/build.log" 2>&1 ||
  { grep -E -A3 'error|warning:' "$work/build.log" | head -n 60 >&2; echo "error: the web build failed; see $work/build.log" >&2; exit 1; }
for f in index.html page.js manifest.webmanifest; do
  cp "$root/web/$f" "$site/$f"
done
cp "$root/content/icons/"* "$site/"  # the desktop window's icon too
cp "$root/web/privacy.html" "$site/privacy.html"  # the policy the game links to, as the browser keeps things
cp "$root/web/icon-maskable-512.png" "$site/"
# What an install prompt and the package's AppStream data show.
mkdir -p "$site/screenshots"
cp "$root/docs/screenshot.png" "$site/screenshots/level.png"
cp "$root/docs/home.png" "$root/docs/world-map.png" "$site/screenshots/"
# The site's settings (the services to use), as the desktop's settings file: none at first; a
# host's own file is left as it is.
[ -f "$site/settings.json" ] || echo '{}' > "$site/settings.json"
build_id=$(cat "$site"/lumora.js "$site"/lumora.wasm "$site"/lumora.data "$site"/page.js "$site"/index.html "$site"/privacy.html |
  sha256sum | cut -c1-16)
sed "s/@BUILD_ID@/$build_id/" "$root/web/sw.js" > "$site/sw.js"
echo "lumora web: site in $site (build $build_id)"
