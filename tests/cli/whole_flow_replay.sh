#!/usr/bin/env bash
# The whole journey replayed from a kept recording (tests/cli/replays/whole_flow.jsonl): the
# first screen's privacy consent accepted, home with its quit question answered No, Play, how-to-play closed, level 1
# solved by typing, the win card's Next, level 2 paused, the pause menu's LEVELS, back to
# the world map (a locked city answers), back home. The walk is written by
# replays/make_whole_flow.py (level 1 is solved by typing its answers). The run ends on home and its last
# frame shows the journey card one level further on.
set -u
lumora="$1"
here="$(cd "$(dirname "$0")" && pwd)"
replay="$here/replays/whole_flow.jsonl"
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
frames=1010

for run in first second; do
  out=$("$lumora" --headless --replay "$replay" --frames $frames --data-dir "$work/$run" \
        --screenshot "$work/$run.png" 2>&1) || fail "the $run replay exits 0: $out"
done
cmp -s "$work/first.png" "$work/second.png" || fail "two replays end on the same picture"

# What the walk leaves in the saved data.
for key_value in "unlocked_world 0" "unlocked_sub_world 0" "unlocked_level 1" "TotalGamesPlayedTillNow 1" \
                 "TotalLevelsCrossedTillNow 1" "tutorialshown 1" "PlayersTotalReturns 1" \
                 "privacypolicyaccepted 1" "usersageentered 1" "isuserthirteenbelow 0"; do
  set -- $key_value
  got=$("$lumora" prefs get "$1" --data-dir "$work/first") || fail "prefs get $1"
  [ "$got" = "$2" ] || fail "$1 is $2 after the walk, got '$got'"
done

# The last frame is home: probe it (screen pixels, origin top-left, 480x800).
python3 - "$work/first.png" <<'PY' || fail "the last frame is home with the journey one level on"
import struct, sys, zlib

def read_png(path):
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    pos, idat, width = 8, b"", 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour in (2, 6), "8-bit RGB or RGBA"
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw, stride, rows, prev = zlib.decompress(idat), width * channels, [], bytearray(width * channels)
    for y in range(height):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b, c = prev[i], prev[i - channels] if i >= channels else 0
            if f == 1: line[i] = (line[i] + a) & 255
            elif f == 2: line[i] = (line[i] + b) & 255
            elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return lambda x, y: tuple(rows[y][x * channels:x * channels + 3])

px = read_png(sys.argv[1])
near = lambda got, want: all(abs(g - w) <= 24 for g, w in zip(got, want))
orange, cream = (0xF5, 0xA6, 0x23), (0xFF, 0xF4, 0xDE)
checks = {
    "the play button": ((150, 578), orange),
    "the journey card": ((240, 372), cream),
    "one level of twelve on the card's bar": ((98, 462), orange),
    "the rest of the bar still to go": ((330, 462), None),
}
for what, ((x, y), want) in checks.items():
    got = px(x, y)
    if want is None:
        ok = not near(got, orange) and sum(got) > 500  # light, not filled
    else:
        ok = near(got, want)
    if not ok:
        sys.exit(f"{what}: pixel {x},{y} is {got}")
PY
# The map's own input records and replays too: wheel notches and the list keys.
printf '%s\n' '{"frame":140,"pointer":"down","x":240,"y":676}' '{"frame":141,"pointer":"up","x":240,"y":676}' \
  '{"frame":200,"pointer":"move","x":240,"y":400}' '{"frame":201,"wheel":-3}' '{"frame":230,"key":"PageDown"}' \
  '{"frame":240,"key":"End"}' > "$work/map.jsonl"
"$lumora" --headless --replay "$work/map.jsonl" --frames 260 --record "$work/map-again.jsonl" --data-dir "$work/map" \
  >/dev/null 2>&1 || fail "a replay with wheel and list keys runs"
cmp -s "$work/map.jsonl" "$work/map-again.jsonl" || fail "wheel and list keys are recorded as they were replayed"
echo "whole flow replay: all checks passed"
