#!/usr/bin/env bash
# A bad settings file stops every command with one line naming the setting, exit 2, and
# writes nothing: out-of-range numbers, floats where whole numbers go, deep nesting,
# salts that are not int32 or 26 hex digits, wrong types, an oversized file.
set -u
LUMORA="$1"
CONTENT="${LUMORA_CONTENT_DIR:?}"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

deep() { python3 -c "import sys; n=int(sys.argv[1]); print('{\"a\":' * n + '1' + '}' * n)" "$1"; }

check() {  # name, expected text in the message, file content
  local name="$1" expect="$2"
  printf '%s' "$3" >"$WORK/settings.json"
  for cmd in "--headless --frames 1" "prefs dump" "prefs set coins 5" "levels check"; do
    rm -rf "$WORK/data"
    # shellcheck disable=SC2086
    out="$("$LUMORA" --config "$WORK/settings.json" --data-dir "$WORK/data" --content-dir "$CONTENT" $cmd 2>&1)"; code=$?
    [ "$code" -eq 2 ] || fail "$name: '$cmd' exits 2, got $code: $out"
    [ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || fail "$name: '$cmd' prints one line: $out"
    [[ "$out" == "lumora: settings file "*"$expect"* ]] || fail "$name: '$cmd' says '$expect': $out"
    [ ! -e "$WORK/data" ] || fail "$name: '$cmd' wrote to the data dir"
  done
}

check "1e400" "number 1e400 at window/width is out of range" '{"window": {"width": 1e400}}'
check "1e12 window" "window/width must be a whole number from 1 to 16384, not 1000000000000.0" '{"window": {"width": 1e12}}'
check "huge int window" "window/height must be a whole number from 1 to 16384, not 99999999999" '{"window": {"height": 99999999999}}'
check "1e30 salt" "securePrefs/salt must be a whole number from -2147483648 to 2147483647, not 1e+30" '{"securePrefs": {"salt": 1e30}}'
check "uint64 salt" "securePrefs/salt must be a whole number from -2147483648 to 2147483647, not 18446744073709551615" \
  '{"securePrefs": {"salt": 18446744073709551615}}'
check "fractional salt" "securePrefs/salt must be a whole number" '{"securePrefs": {"salt": 1.5}}'
check "string salt" "securePrefs/salt must be a whole number" '{"securePrefs": {"salt": "7"}}'
check "short kdfSalt" "securePrefs/kdfSalt must be a string of 26 hex digits, not \"abcd\"" '{"securePrefs": {"kdfSalt": "abcd"}}'
check "non-hex kdfSalt" "securePrefs/kdfSalt must be a string of 26 hex digits" \
  '{"securePrefs": {"kdfSalt": "zz756d6f72612d707265667321"}}'
check "numeric kdfSalt" "securePrefs/kdfSalt must be a string of 26 hex digits, not 7" '{"securePrefs": {"kdfSalt": 7}}'
check "flag type" "window/skipIdleFrames must be true or false, not 1" '{"window": {"skipIdleFrames": 1}}'
check "100,000 deep" "nested deeper than 32 levels" "$(deep 100000)"
check "not an object" "must hold a JSON object" '[1, 2]'
check "control bytes in a key" 'not valid JSON at a\x0ab' '{"a\nb": }'  # a line break in the file's key stays one line
big="$(python3 -c "print('{\"pad\": \"' + 'x' * (1 << 20) + '\"}')")"
check "oversized" "is larger than 1 MiB" "$big"

# What passes: nesting up to the limit, the largest salt, a window of the largest size.
printf '%s' "$(deep 31)" >"$WORK/settings.json"
"$LUMORA" --config "$WORK/settings.json" --data-dir "$WORK/data" prefs keys >/dev/null || fail "31 deep refused"
printf '{"securePrefs": {"salt": -2147483648, "kdfSalt": "00112233445566778899AABBCC"}, "window": {"width": 16384}}' \
  >"$WORK/settings.json"
"$LUMORA" --config "$WORK/settings.json" --data-dir "$WORK/data" prefs keys >/dev/null || fail "valid extremes refused"
echo "ok"
