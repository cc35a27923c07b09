#!/usr/bin/env bash
# The menu entry and the AppStream data an install carries pass their own validators, and the
# manual page made from --help reads as one.
set -u
LUMORA="$1"
OUT="$(dirname "$LUMORA")/packaging"
fail() { echo "FAIL: $*"; exit 1; }

entry=$(ls "$OUT"/*.desktop) || fail "no desktop entry in $OUT"
desktop-file-validate "$entry" || fail "desktop-file-validate: $entry"
metainfo=$(ls "$OUT"/*.metainfo.xml) || fail "no metainfo in $OUT"
# --no-net: the screenshots' addresses are the site's, which the suite does not reach.
out="$(appstreamcli validate --no-net --pedantic --explain "$metainfo" 2>&1)" || fail "appstreamcli validate: $out"
[ "$(basename "$entry" .desktop)" = "$(basename "$metainfo" .metainfo.xml)" ] || fail "entry and component ids differ"
grep -q "<launchable type=\"desktop-id\">$(basename "$entry")</launchable>" "$metainfo" || fail "metainfo launches another entry"

if [ -f "$OUT/lumora.6" ]; then
  page="$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$OUT/lumora.6" 2>&1)" || fail "man cannot read lumora.6: $page"
  echo "$page" | grep -q -- "--data-dir DIR" || fail "the manual page misses the options: $page"
fi
echo "desktop entry: ok"
