#!/usr/bin/env bash
# Unpacks the Debian source package PACKAGE into DEST (once), without touching the system's
# own package lists: the deb lines of the machine's Debian sources are copied as deb-src
# lines into a folder of our own, and apt-get reads only that folder for this download.
# Usage: fetch-source.sh PACKAGE DEST
set -euo pipefail
package="$1"; mkdir -p "$(dirname "$2")"; dest="$(cd "$(dirname "$2")" && pwd)/$(basename "$2")"
[ -f "$dest/.unpacked" ] && exit 0
work="$(dirname "$dest")/apt-src"
mkdir -p "$work/lists/partial" "$work/archives/partial" "$work/parts"
: > "$work/sources.list"
# Both list formats: one-line "deb URI SUITE COMPONENTS" and deb822 "Types: deb" stanzas.
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -f "$f" ] || continue
  grep -E '^deb ' "$f" | grep -E 'debian' | sed -E 's/^deb /deb-src /' >> "$work/sources.list" || true
done
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] || continue
  grep -q -i 'debian' "$f" || continue
  awk 'BEGIN{RS=""; ORS="\n\n"} /Types:[^\n]*deb/ && /debian/ { sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$f" \
    > "$work/parts/$(basename "$f")"
done
opts=(-o "Dir::Etc::SourceList=$work/sources.list" -o "Dir::Etc::SourceParts=$work/parts"
      -o "Dir::State::Lists=$work/lists" -o "Dir::Cache::Archives=$work/archives"
      -o "Debug::NoLocking=1" -q)
apt-get "${opts[@]}" update >"$work/update.log" 2>&1 || { tail -n 20 "$work/update.log" >&2; exit 1; }
rm -rf "$work/get" && mkdir -p "$work/get"
(cd "$work/get" && apt-get "${opts[@]}" source --download-only "$package" >"$work/source.log" 2>&1) ||
  { tail -n 20 "$work/source.log" >&2; exit 1; }
# dpkg-source needs no signature check for an archive apt has just verified by its hashes.
dsc=$(ls "$work/get"/*.dsc | head -n 1)
rm -rf "$dest"
dpkg-source --no-check -x "$dsc" "$dest" >"$work/unpack.log" 2>&1 || { tail -n 20 "$work/unpack.log" >&2; exit 1; }
touch "$dest/.unpacked"
