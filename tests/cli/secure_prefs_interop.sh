#!/usr/bin/env bash
# The encrypted store's format checked against an independent implementation: the
# OpenSSL command line (PBKDF2-HMAC-SHA1, AES-256-CBC), iconv (UTF-16LE), base64 and the
# sqlite3 shell, with the built-in salts. What the game writes they read, and the reverse.
set -u
lumora="$1"
fail() { echo "FAIL: $*"; exit 1; }
for tool in openssl sqlite3 iconv base64 md5sum; do
  command -v "$tool" >/dev/null || fail "$tool is needed for this check"
done
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
salt=48151623
kdf_salt=4c756d6f72612d707265667321

# Key and IV for one stored key: PBKDF2 over md5hex(key) + salt, 48 bytes.
derive() {
  local password
  password="$(printf '%s' "$1" | md5sum | cut -c1-32)$salt"
  openssl kdf -keylen 48 -kdfopt digest:SHA1 -kdfopt pass:"$password" -kdfopt hexsalt:$kdf_salt \
    -kdfopt iter:1000 PBKDF2 | tr -d ':\n' | tr 'A-F' 'a-f'
}
decrypt() {  # key, Base64 ciphertext -> text
  local dk; dk=$(derive "$1")
  printf '%s' "$2" | base64 -d | openssl enc -d -aes-256-cbc -K "${dk:0:64}" -iv "${dk:64:32}" | iconv -f UTF-16LE -t UTF-8
}
encrypt() {  # key, text -> Base64 ciphertext
  local dk; dk=$(derive "$1")
  printf '%s' "$2" | iconv -f UTF-8 -t UTF-16LE | openssl enc -aes-256-cbc -K "${dk:0:64}" -iv "${dk:64:32}" | base64 -w0
}
stored() { sqlite3 "$data/prefs.db" "select value from prefs where key='$1'"; }

mkdir -p "$data"
"$lumora" prefs set coins -42 --data-dir "$data" || fail "prefs set coins"
[ "$(decrypt coins "$(stored coins)")" = "-42" ] || fail "an encrypted int reads back with openssl"

"$lumora" prefs set game_config '{"città":"Zürich ✓"}' --data-dir "$data" || fail "prefs set game_config"
[ "$(decrypt game_config "$(stored game_config)")" = '{"città":"Zürich ✓"}' ] || fail "non-ASCII text is UTF-16LE inside"

# A row another program writes carries no check of the game's: it is taken as it reads.
sqlite3 "$data/prefs.db" "update prefs set value='$(encrypt coins 777)', sum=NULL where key='coins'"
[ "$("$lumora" prefs get coins --data-dir "$data")" = "777" ] || fail "the game reads what openssl wrote"

echo "secure prefs interop: all checks passed"
