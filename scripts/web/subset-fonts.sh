#!/usr/bin/env bash
# The site's fonts cut down to the characters the game can show: printable ASCII and every
# other character written in the game's sources and content (its texts, levels, definitions),
# with their kerning; the whole fonts are most of what a visit downloads otherwise. Run by
# Debian's python3, which python3-fonttools serves, not whichever python3 the PATH finds first.
# Usage: subset-fonts.sh OUT_DIR
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
out="$1"; mkdir -p "$out"
text="$out/characters.txt"
/usr/bin/python3 - "$root" > "$text" <<'PY'
import pathlib, re, sys
root = pathlib.Path(sys.argv[1])
chars = {chr(c) for c in range(0x20, 0x7F)}
for folder in ("src", "content"):
    for path in (root / folder).rglob("*"):
        if path.is_file() and path.suffix in (".cpp", ".h", ".json", ".txt", ".html"):
            body = path.read_text(encoding="utf-8", errors="ignore")
            chars |= set(body)
            # UTF-8 written as escapes in C++ strings ("\xC2\xB7").
            for run in re.findall(r"(?:\\x[0-9a-fA-F]{2})+", body):
                chars |= set(bytes.fromhex(run.replace("\\x", "")).decode("utf-8", errors="ignore"))
print("".join(sorted(c for c in chars if c.isprintable())))
PY
for font in "$root"/content/fonts/*.ttf; do
  /usr/bin/python3 -m fontTools.subset "$font" --text-file="$text" --layout-features='*' --no-hinting --desubroutinize \
    --output-file="$out/$(basename "$font")"
done
cp "$root/content/fonts/LICENSE.txt" "$out/"
