#!/usr/bin/env bash
# The Debian package as a player gets it: lintian has nothing to say, apt installs it with what
# it depends on, the menu entry's command starts and draws under Xvfb, apt removes it and the
# player's saved data stays. Then the same files installed under a prefix of our own
# (cmake --install) play as well. Needs root or sudo (apt installs into the system).
# Usage: test.sh PACKAGE_BUILD
set -euo pipefail
build="$(cd "$1" && pwd)"
deb=$(ls "$build"/lumora_*_amd64.deb | head -n 1)
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
work=$(mktemp -d "${TMPDIR:-/tmp}/lumora-package.XXXXXX")
installed=0
cleanup() {
  [ "$installed" = 1 ] && "${as_root[@]}" apt-get remove -y -q lumora >/dev/null 2>&1
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "package test: $*" >&2; exit 1; }
say() { echo "== $*"; }
# The player's own session: a home of its own, the PATH a Debian login gives (with /usr/games),
# and nothing that points the game back at this source tree.
player=(env -u LUMORA_CONTENT_DIR HOME="$work/home" XDG_DATA_HOME= XDG_CONFIG_HOME=
        PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games SDL_AUDIODRIVER=dummy)
mkdir -p "$work/home"

say "lintian $(basename "$deb")"
lintian --fail-on error,warning --display-info --pedantic "$deb" || fail "lintian found faults"

say "apt-get install ./$(basename "$deb")"
cp "$deb" "$work/"  # apt reads a local package as its own user, which may not see the build tree
chmod a+r "$work/$(basename "$deb")"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
  "$work/$(basename "$deb")" >"$work/apt.log" 2>&1 || { tail -n 20 "$work/apt.log" >&2; fail "apt could not install it"; }
installed=1
entry=$(ls /usr/share/applications/*.desktop | xargs grep -l '^Exec=lumora' | head -n 1)
[ -n "$entry" ] || fail "no menu entry starts lumora"
desktop-file-validate "$entry" || fail "the installed menu entry is not valid"
command=$(sed -n 's/^Exec=//p' "$entry")
[ "$("${player[@]}" sh -c "command -v $command")" = /usr/games/lumora ] || fail "lumora is not on the player's PATH"
man -w lumora >/dev/null || fail "no manual page for lumora"

say "the menu's command under Xvfb"
(cd "$work" && "${player[@]}" xvfb-run -a -s "-screen 0 1024x900x24" $command --frames 90 --verbose \
  --screenshot "$work/first.png" >"$work/run.log" 2>&1) || { tail -n 20 "$work/run.log" >&2; fail "the game did not run"; }
grep -q "content from /usr/share/lumora/content" "$work/run.log" || fail "the game did not read the installed content"
[ "$(stat -c %s "$work/first.png")" -gt 10000 ] || fail "the first frames drew nothing"
saved="$work/home/.local/share/lumora"
ls "$saved"/* >/dev/null 2>&1 || fail "nothing saved in $saved"
before=$(cd "$saved" && find . -type f | sort | xargs sha256sum)

say "apt-get remove lumora"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove -y -q lumora >>"$work/apt.log" 2>&1 ||
  fail "apt could not remove it"
installed=0
[ ! -e /usr/games/lumora ] || fail "/usr/games/lumora is still there"
[ ! -e /usr/share/lumora ] || fail "/usr/share/lumora is still there"
[ "$(cd "$saved" && find . -type f | sort | xargs sha256sum)" = "$before" ] || fail "removing changed the saved data"

say "cmake --install under a prefix of our own"
cmake --install "$build" --prefix "$work/prefix" >/dev/null
(cd "$work" && "${player[@]}" "$work/prefix/games/lumora" --headless --frames 30 --verbose --data-dir "$work/data" \
  >"$work/prefix.log" 2>&1) || { tail -n 20 "$work/prefix.log" >&2; fail "the prefix's game did not run"; }
grep -q "content from $work/prefix/share/lumora/content" "$work/prefix.log" ||
  fail "the prefix's game did not read its own content"
echo "package test: passed"
