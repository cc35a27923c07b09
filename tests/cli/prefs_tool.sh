#!/usr/bin/env bash
# lumora prefs set/get/dump on a fresh data dir, and the refusals that write nothing.
set -u
LUMORA="$1"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
DATA="$WORK/data"
mkdir -p "$DATA"
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
expect_out() {  # expected, then the command
  local expected="$1"; shift
  local actual
  actual="$("$@" 2>&1)" || fail "exit $? from: $* ($actual)"
  [[ "$actual" == "$expected" ]] || fail "$*: expected [$expected] got [$actual]"
}
expect_refused() {  # expected message fragment, then the command
  local fragment="$1"; shift
  local before after out
  before="$(cd "$DATA" && ls -A; "$LUMORA" --data-dir "$DATA" prefs dump 2>/dev/null)"
  out="$("$@" 2>&1)"
  local rc=$?
  [[ $rc -ne 0 ]] || fail "expected a non-zero exit from: $*"
  [[ "$out" == *"$fragment"* ]] || fail "$*: message [$out] lacks [$fragment]"
  after="$(cd "$DATA" && ls -A; "$LUMORA" --data-dir "$DATA" prefs dump 2>/dev/null)"
  [[ "$before" == "$after" ]] || fail "$*: the data changed"
}
P=("$LUMORA" --data-dir "$DATA" prefs)

expect_out "50" "${P[@]}" get coins
"${P[@]}" set coins -120 || fail "set coins"
expect_out "-120" "${P[@]}" get coins
"${P[@]}" set extra_words_0_1_2 '["TEA","","ÉTÉ"]' || fail "set extra words"
expect_out '["TEA","","ÉTÉ"]' "${P[@]}" get extra_words_0_1_2
"${P[@]}" set level_progress 'AB,,C' || fail "set level progress"
expect_out '["AB","","C"]' "${P[@]}" get level_progress
"${P[@]}" set pan_word_indexes_v2_0_0_3 2,0,1 || fail "set pan word indexes"
"${P[@]}" set show_ads_time 1700000000.25 || fail "set time"
"${P[@]}" set waittimefromlastopen 12.5 || fail "set float"
"${P[@]}" set is_guide_Hint_done true || fail "set bool"

dump="$("${P[@]}" dump)" || fail "dump"
for line in $'coins\tencrypted\tint\t-120' \
            $'extra_words_0_1_2\tencrypted\tstring array\t["TEA","","ÉTÉ"]' \
            $'pan_word_indexes_v2_0_0_3\tplain\tint list\t[2,0,1]' \
            $'show_ads_time\tplain double\tdouble\t1700000000.25' \
            $'waittimefromlastopen\tplain\tfloat\t12.5' \
            $'is_guide_Hint_done\tencrypted\tbool\ttrue'; do
  grep -qxF "$line" <<<"$dump" || fail "dump lacks [$line]"
done
# Encrypted values are not readable in the file itself.
if sqlite3 "$DATA/prefs.db" "SELECT value FROM prefs WHERE key='coins'" 2>/dev/null | grep -q -- "-120"; then
  fail "coins stored in clear"
fi

expect_refused "unknown key" "${P[@]}" set no_such_key 1
expect_refused "not a valid int" "${P[@]}" set coins lots
expect_refused "not a valid bool" "${P[@]}" set music_enabled maybe
expect_refused "not a valid int list" "${P[@]}" set pan_word_indexes_v2_0_0_3 2,x
expect_refused "cannot have 0 entries" "${P[@]}" set level_progress '[]'
expect_refused "longer than 255" "${P[@]}" set level_progress "$(printf 'x%.0s' $(seq 256))"
expect_refused "not a valid int list" "${P[@]}" set pan_word_indexes_v2_0_0_3 '[2,1.7]'
expect_refused "not a valid int list" "${P[@]}" set pan_word_indexes_v2_0_0_3 '[true,0]'
expect_refused "not a valid int list" "${P[@]}" set pan_word_indexes_v2_0_0_3 '[3000000000]'
expect_refused "unknown key" "${P[@]}" get extra_words_0_1

# A refused value on a data dir that has no saved data yet creates nothing in it.
mkdir -p "$WORK/fresh"
for args in "coins lots" "level_progress []" "music_enabled maybe"; do
  # shellcheck disable=SC2086
  "$LUMORA" --data-dir "$WORK/fresh" prefs set $args 2>/dev/null && fail "fresh data dir: set $args accepted"
  [[ -z "$(ls -A "$WORK/fresh")" ]] || fail "fresh data dir: set $args left $(ls -A "$WORK/fresh")"
done

# Stored text that is not UTF-8 is shown, not fatal.
"${P[@]}" set ri $'id\xff' || fail "set ri"
expect_out $'"id\xef\xbf\xbd"' "${P[@]}" get ri
"${P[@]}" dump >/dev/null || fail "dump with a non-UTF-8 value"
out="$("$LUMORA" --data-dir "$WORK/missing" prefs get coins 2>&1)" && fail "missing data dir accepted"
[[ "$out" == *"does not exist"* ]] || fail "missing data dir message: $out"
[[ ! -e "$WORK/missing" ]] || fail "missing data dir was created"

# Another salt in the settings file cannot read what the default salt wrote.
echo '{"securePrefs": {"salt": 7}}' >"$WORK/config.json"
out="$("$LUMORA" --config "$WORK/config.json" --data-dir "$DATA" prefs get coins 2>&1)" && fail "read with the wrong salt"
[[ "$out" == *"cannot read coins"* ]] || fail "wrong salt message: $out"

# While the game holds the data dir, the tool writes nothing.
if command -v flock >/dev/null; then
  out="$(flock "$DATA/lumora.lock" "${P[@]}" set coins 5 2>&1)" && fail "set while the data dir is locked"
  [[ "$out" == *"already running"* ]] || fail "locked data dir message: $out"
  expect_out "-120" "${P[@]}" get coins
fi

"$LUMORA" prefs --help | grep -q "JSON array" || fail "help lacks the array formats"

# The frontier keys must name a level of the game; --force writes any value.
frontier_data="$WORK/frontier"
mkdir -p "$frontier_data"
F=("$LUMORA" --data-dir "$frontier_data" prefs)
expect_out "" "${F[@]}" set unlocked_sub_world 0
DATA="$frontier_data" expect_refused "would put the frontier at 99/0/0, which is no level" "${F[@]}" set unlocked_world 99
DATA="$frontier_data" expect_refused "frontier at 0/0/9999" "${F[@]}" set unlocked_level 9999
DATA="$frontier_data" expect_refused "frontier at 0/0/12" "${F[@]}" set unlocked_level 12
expect_out "" "${F[@]}" set unlocked_level 11
expect_out "" "${F[@]}" set unlocked_level 0
expect_out "" "${F[@]}" set unlocked_world 6  # past the last city: every level done
expect_out "" "${F[@]}" set unlocked_world 5
expect_out "" "${F[@]}" set --force unlocked_world 99
expect_out "99" "${F[@]}" get unlocked_world

# A write the disk refuses is an error of the tool, not a silent success.
ro_data="$WORK/readonly"
mkdir -p "$ro_data"
"$LUMORA" --data-dir "$ro_data" prefs set coins 70 >/dev/null 2>&1 || fail "set coins on a fresh dir"
printf '\x03' | dd of="$ro_data/prefs.db" bs=1 seek=18 conv=notrunc status=none  # a write version SQLite only reads
out="$("$LUMORA" --data-dir "$ro_data" prefs set coins 80 2>&1)" && fail "a refused write reported success"
[[ "$out" == *"cannot write: Progress cannot be saved: the save file is read-only"* ]] || fail "refused write message: $out"
expect_out "70" "$LUMORA" --data-dir "$ro_data" prefs get coins

# Saved data that cannot be opened at all is not shown as an empty store, nor written over.
unopenable="$WORK/unopenable"
mkdir -p "$unopenable/prefs.db"  # a folder where the file should be
for cmd in "get coins" "dump" "set coins 80"; do
  # shellcheck disable=SC2086  # the command's words
  out="$("$LUMORA" --data-dir "$unopenable" prefs $cmd 2>&1)" && fail "prefs $cmd on unopenable data succeeded: $out"
  [[ "$out" == "lumora prefs: cannot open $unopenable/prefs.db"* ]] || fail "prefs $cmd on unopenable data: $out"
done
[[ -z "$(ls -A "$unopenable/prefs.db")" ]] || fail "something was written into the unopenable data"

if [[ $failures -ne 0 ]]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "prefs tool: all checks passed"
