#!/usr/bin/env bash
# Installs what the browser build needs, only what is missing: emscripten (with Debian's acorn
# for its JavaScript optimiser), stb_truetype, fontTools to cut the fonts down, zip for
# make web-dist, chromium for the browser tests, the tools to
# unpack a Debian source package; then the mbed TLS source into WORK/third, and puppeteer-core
# (pinned by tests/web/package-lock.json) for the browser tests.
# Usage: install-deps.sh WORK
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
mkdir -p "$1"; work="$(cd "$1" && pwd)"
say() { echo "lumora web deps: $*"; }
packages=(emscripten node-acorn libstb-dev chromium dpkg-dev cmake make python3-fonttools zip)
command -v npm >/dev/null 2>&1 || packages+=(nodejs npm)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  say "${#missing[@]} packages to install: ${missing[*]}"
  as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null 2>&1 || { echo "error: missing packages (${missing[*]}): run as root or install sudo." >&2; exit 1; }
    as_root=(sudo)
  fi
  log=$(mktemp "${TMPDIR:-/tmp}/lumora-web-deps.XXXXXX")
  export DEBIAN_FRONTEND=noninteractive
  if ! { "${as_root[@]}" apt-get update -q && "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
    echo "error: installing ${missing[*]} failed; the last lines of $log:" >&2
    tail -n 20 "$log" >&2
    exit 1
  fi
  rm -f "$log"
fi
if [ ! -f "$work/third/mbedtls/.unpacked" ]; then
  say "unpacking the mbed TLS source (Debian source package)"
  bash "$root/scripts/web/fetch-source.sh" mbedtls "$work/third/mbedtls"
fi
# Header-only libraries, reached through links so the compiler sees no other system header.
mkdir -p "$work/headers"
ln -sfn /usr/include/nlohmann "$work/headers/nlohmann"
ln -sfn /usr/include/stb/stb_truetype.h "$work/headers/stb_truetype.h"
if [ ! -f "$root/tests/web/node_modules/puppeteer-core/package.json" ]; then
  say "installing puppeteer-core (npm ci in tests/web)"
  (cd "$root/tests/web" && npm ci --no-audit --no-fund --loglevel=error)
fi
