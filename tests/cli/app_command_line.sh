#!/usr/bin/env bash
# The executable's command line: help, version, bad flags, no display, headless screenshot.
set -u
lumora="$1"
fail() { echo "FAIL: $*"; exit 1; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

"$lumora" --help | grep -q "usage: lumora" || fail "--help prints the usage"
"$lumora" --version | grep -Eq "^lumora [0-9]+\.[0-9]+\.[0-9]+$" || fail "--version prints the version"

for bad in "--bogus" "--renderer fast" "--frames" "--frames many" "--frames -3" "--autoplay x --headless"; do
  # shellcheck disable=SC2086
  out=$("$lumora" $bad --data-dir "$data" 2>&1); code=$?
  [ "$code" -eq 2 ] || fail "'$bad' exits 2, got $code"
  [ "$(printf '%s\n' "$out" | head -n 1 | grep -c '^lumora: ')" -eq 1 ] || fail "'$bad' prints a one-line error first"
  printf '%s\n' "$out" | grep -q "usage: lumora" || fail "'$bad' prints the usage"
done

printf '{ not json' > "$data/bad.json"
for config in "$data/bad.json" "$data/missing.json"; do
  out=$("$lumora" --headless --frames 1 --config "$config" --data-dir "$data" 2>&1); code=$?
  [ "$code" -eq 2 ] || fail "config $config exits 2, got $code"
  [ "$(printf '%s\n' "$out" | head -n 1 | grep -c '^lumora: ')" -eq 1 ] || fail "config $config prints a one-line error first"
  [ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || fail "config $config prints that one line only: $out"
done

out=$("$lumora" --headless --content-dir "$data/nowhere" --data-dir "$data" 2>&1); code=$?
[ "$code" -eq 2 ] || fail "a content dir without levels exits 2, got $code"
printf '%s\n' "$out" | head -n 1 | grep -q "holds no levels" || fail "a content dir without levels is named"

out=$("$lumora" --headless --level 9/9/9 --data-dir "$data" 2>&1); code=$?
[ "$code" -eq 2 ] || fail "an unknown level exits 2, got $code"
printf '%s\n' "$out" | grep -q "there is no level 9/9/9" || fail "an unknown level is named"

out=$(env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER= "$lumora" --data-dir "$data" --frames 1 2>&1); code=$?
[ "$code" -eq 1 ] || fail "no display exits 1, got $code"
[ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || fail "no display prints exactly one line, got: $out"
printf '%s\n' "$out" | grep -q -- "--headless" || fail "no display says how to run headless"

"$lumora" --headless --frames 5 --screenshot "$data/shot.png" --data-dir "$data" || fail "headless run with a screenshot"
[ "$(head -c 8 "$data/shot.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "the screenshot is a PNG"

echo "app command line: all checks passed"
