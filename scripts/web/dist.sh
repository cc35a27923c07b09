#!/usr/bin/env bash
# The built site as a zip for any static host: its files as they are, plus the isolation
# headers in the forms some hosts read (_headers; .htaccess for Apache). A host that reads
# neither needs nothing more: the service worker adds the headers (see README, "Hosting").
# Usage: dist.sh SITE ZIP
set -euo pipefail
site="$(cd "$1" && pwd)"
mkdir -p "$(dirname "$2")"; zip_file="$(cd "$(dirname "$2")" && pwd)/$(basename "$2")"
work=$(mktemp -d "${TMPDIR:-/tmp}/lumora-dist.XXXXXX")
trap 'rm -rf "$work"' EXIT
cp -r "$site/." "$work/"
cat > "$work/_headers" <<'HEADERS'
/*
  Cross-Origin-Opener-Policy: same-origin
  Cross-Origin-Embedder-Policy: require-corp
  Cross-Origin-Resource-Policy: same-origin
HEADERS
cat > "$work/.htaccess" <<'HTACCESS'
<IfModule mod_headers.c>
  Header set Cross-Origin-Opener-Policy "same-origin"
  Header set Cross-Origin-Embedder-Policy "require-corp"
  Header set Cross-Origin-Resource-Policy "same-origin"
</IfModule>
AddType application/wasm .wasm
AddType application/manifest+json .webmanifest
HTACCESS
rm -f "$zip_file"
(cd "$work" && zip -q -r -X "$zip_file" .)
echo "lumora web: $zip_file ($(stat -c %s "$zip_file") bytes)"
