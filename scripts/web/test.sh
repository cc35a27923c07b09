#!/usr/bin/env bash
# The browser build's tests: the web layers' own tests under node, then the game in headless
# chromium (tests/web/*_test.mjs), then the sizes of what a player downloads.
# Usage: test.sh SITE WORK
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
site="$(cd "$1" && pwd)"; work="$(cd "$2" && pwd)"
status=0
if [ -f "$work/obj/lumora_web_tests.js" ]; then
  echo "== web layers' tests under node"
  # The generated runtime brings its own fetch; node's would stand in its way.
  (cd "$work/obj" && timeout 600 node --no-experimental-fetch lumora_web_tests.js) || status=1
fi
echo "== the game in headless chromium"
timeout 300 node "$root/tests/web/browser_test.mjs" "$site" "$root/content" || status=1
echo "== the online services in chromium (settings, remote settings, analytics, a browser restart)"
timeout 300 node "$root/tests/web/services_test.mjs" "$site" "$root/content" || status=1
echo "== a host without the isolation headers"
timeout 200 node "$root/tests/web/isolation_test.mjs" "$site" || status=1
echo "== the daily puzzle in headless chromium"
timeout 240 node "$root/tests/web/daily_browser_test.mjs" "$site" "$root/content" || status=1
echo "== as a phone player: a plain static server and make web-serve"
timeout 300 node "$root/tests/web/phone_test.mjs" "$site" "$root/content" || status=1
echo "== the game's notices in headless chromium"
timeout 200 node "$root/tests/web/notices_browser_test.mjs" "$site" || status=1
echo "== a screen reader's play: the live regions, the controls' mirror, less motion"
timeout 200 node "$root/tests/web/access_browser_test.mjs" "$site" "$root/content" || status=1
echo "== download sizes"
for f in lumora.wasm lumora.js lumora.data; do
  printf '%-12s %8d bytes raw, %8d gzipped\n' "$f" "$(stat -c %s "$site/$f")" "$(gzip -9 -c "$site/$f" | wc -c)"
done
# What a visit downloads and the service worker keeps (its list of files), compressed.
total=0
for f in $(node -e 'const t = require("fs").readFileSync(process.argv[1], "utf8");
  for (const f of JSON.parse(/const FILES = (\[[^\]]*\])/.exec(t)[1])) if (f !== "./") console.log(f);' "$site/sw.js"); do
  total=$((total + $(gzip -9 -c "$site/$f" | wc -c)))
done
echo "the whole site, gzipped: $total bytes (at most 1000000)"
[ "$total" -le 1000000 ] || { echo "error: the site is over its 1.0 MB budget" >&2; status=1; }
exit $status
