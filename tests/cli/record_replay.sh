#!/usr/bin/env bash
# A play recorded with --record and fed back with --replay headless reaches the same
# frontier and ends on the same picture, byte for byte; bad replay files are refused with
# one line naming the line, exit 2, and nothing in the data dir.
set -u
lumora="$1"
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Level 1 played through and level 2 begun: 300 frames stop the autoplay midway (exit 1).
out=$("$lumora" --headless --level 0/0/0 --autoplay 2 --frames 300 --record "$work/play.jsonl" \
      --data-dir "$work/recorded" --screenshot "$work/recorded.png" 2>&1); code=$?
[ "$code" -eq 1 ] || fail "the recorded autoplay stops after its frames (exit 1), got $code: $out"
[ -s "$work/play.jsonl" ] || fail "the recording is written"
bad_lines=$(grep -Evc '^\{"frame":[0-9]+,("pointer":"(down|move|up)","x":-?[0-9.e+-]+,"y":-?[0-9.e+-]+|"key":"[A-Za-z ]+"|"text":"[a-z]+")\}$' "$work/play.jsonl")
[ "$bad_lines" -eq 0 ] || fail "every recorded line has the documented form ($bad_lines do not)"
grep -q '"pointer":"down"' "$work/play.jsonl" && grep -q '"pointer":"up"' "$work/play.jsonl" || fail "the drags are recorded"

out=$("$lumora" --headless --level 0/0/0 --replay "$work/play.jsonl" --frames 300 \
      --data-dir "$work/replayed" --screenshot "$work/replayed.png" 2>&1); code=$?
[ "$code" -eq 0 ] || fail "the replay runs, got $code: $out"
cmp -s "$work/recorded.png" "$work/replayed.png" || fail "the replay ends on the same screenshot bytes"
for key in unlocked_world unlocked_sub_world unlocked_level; do
  recorded=$("$lumora" prefs get "$key" --data-dir "$work/recorded")
  replayed=$("$lumora" prefs get "$key" --data-dir "$work/replayed")
  [ "$recorded" = "$replayed" ] || fail "$key is $recorded after the play and $replayed after its replay"
done
[ "$("$lumora" prefs get unlocked_level --data-dir "$work/recorded")" = "1" ] || fail "the recorded play unlocked level 2"

# A replay that also records writes the same lines again.
"$lumora" --headless --level 0/0/0 --replay "$work/play.jsonl" --frames 300 --record "$work/again.jsonl" \
  --data-dir "$work/again" >/dev/null 2>&1 || fail "a replay can be recorded"
cmp -s "$work/play.jsonl" "$work/again.jsonl" || fail "recording a replay gives the same file"

# Bad files: "name|content|what the message says".
mkdir "$work/folder.jsonl"
printf '{"frame":0,"pointer":"down","x":1,"y":2}\nnot json\n' > "$work/notjson.jsonl"
printf '{"frame":0,"key":"Escape"}\n\n{"frame":3,"key":"Hyper"}\n' > "$work/unknownkey.jsonl"
printf '{"frame":4,"text":"a"}\n{"frame":2,"text":"b"}\n' > "$work/backwards.jsonl"
printf '{"frame":0,"pointer":"down","x":1,"y":2,"z":3}\n' > "$work/field.jsonl"
printf '{"frame":0,"pointer":"sideways","x":1,"y":2}\n' > "$work/phase.jsonl"
printf '{"frame":0,"text":"a1"}\n' > "$work/text.jsonl"
printf '[1,2]\n' > "$work/array.jsonl"
printf '\xff\xfe{"frame":0}\n' > "$work/binary.jsonl"
for case in "missing.jsonl|missing.jsonl: cannot open" "folder.jsonl|is a directory" \
            "notjson.jsonl|notjson.jsonl:2: not a JSON line" "unknownkey.jsonl|unknownkey.jsonl:3: unknown key \"Hyper\"" \
            "backwards.jsonl|backwards.jsonl:2: frame 2 goes back" "field.jsonl|field.jsonl:1: unexpected field \"z\"" \
            "phase.jsonl|phase.jsonl:1:" "text.jsonl|text.jsonl:1:" "array.jsonl|array.jsonl:1: not a JSON object" \
            "binary.jsonl|binary.jsonl:1:"; do
  file="${case%%|*}"; says="${case#*|}"
  for mode in --headless ""; do
    # shellcheck disable=SC2086
    out=$("$lumora" $mode --replay "$work/$file" --data-dir "$work/untouched" 2>&1); code=$?
    [ "$code" -eq 2 ] || fail "$file $mode exits 2, got $code"
    [ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || fail "$file $mode gives one line, got: $out"
    printf '%s\n' "$out" | grep -qF "lumora: $work/$says" || printf '%s\n' "$out" | grep -qF "$says" || fail "$file $mode says '$says', got: $out"
    [ ! -e "$work/untouched" ] || fail "$file $mode leaves the data dir alone"
  done
done

out=$("$lumora" --headless --replay "$work/play.jsonl" --autoplay 1 --data-dir "$work/untouched" 2>&1); code=$?
[ "$code" -eq 2 ] || fail "--replay with --autoplay exits 2, got $code"
out=$("$lumora" --headless --record "$work/folder.jsonl" --data-dir "$work/untouched" 2>&1); code=$?
[ "$code" -eq 2 ] || fail "an unwritable recording exits 2, got $code"
[ ! -e "$work/untouched" ] || fail "an unwritable recording leaves the data dir alone"
echo "ok"
