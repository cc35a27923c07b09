#!/usr/bin/env bash
# Autoplay as a soak test: plays the first 40 levels through the real input path, one
# line per level, and leaves the frontier where the levels lead.
set -u
lumora="$1"
fail() { echo "FAIL: $*"; exit 1; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

out=$("$lumora" --headless --autoplay 40 --data-dir "$data") || fail "autoplay exits 0"
[ "$(printf '%s\n' "$out" | grep -c ' level .*words tried')" -eq 40 ] || fail "one line per level"
printf '%s\n' "$out" | tail -n 1 | grep -q '^autoplay: 40 levels' || fail "a summary line"
printf '%s\n' "$out" | grep -q '^Manila ' || fail "it travels on to the second city"

# The economy is played too: hints, bonus words, claims, and every ruby reaches the balance.
summary=$(printf '%s\n' "$out" | tail -n 1)
earned=$(printf '%s\n' "$summary" | sed -n 's/.* \([0-9][0-9]*\) rubies earned.*/\1/p')
[ -n "$earned" ] && [ "$earned" -gt 0 ] || fail "rubies earned in the summary: $summary"
printf '%s\n' "$summary" | grep -Eq ' [1-9][0-9]* hints used' || fail "hints used: $summary"
printf '%s\n' "$summary" | grep -Eq ' [1-9][0-9]* bonus words found' || fail "bonus words found: $summary"
printf '%s\n' "$summary" | grep -Eq ' [1-9][0-9]* bonus claims' || fail "bonus claims: $summary"
coins=$("$lumora" prefs get coins --data-dir "$data") || fail "prefs get coins"
[ "$coins" -eq $((50 + earned)) ] || fail "the balance is 50 + $earned, got $coins"

# 12 levels of Jakarta, then 18 of Manila: the 41st level is Mumbai's 11th (0-based 10).
for key_value in "unlocked_world 0" "unlocked_sub_world 2" "unlocked_level 10"; do
  set -- $key_value
  got=$("$lumora" prefs get "$1" --data-dir "$data") || fail "prefs get $1"
  [ "$got" = "$2" ] || fail "$1 is $2 after 40 levels, got '$got'"
done
out=$(timeout 20 "$lumora" --headless --autoplay 0 --data-dir "$data") || fail "autoplay 0 ends at once and exits 0"
printf '%s\n' "$out" | grep -q '^autoplay: 0 levels' || fail "autoplay 0 still prints its summary"
echo "autoplay soak: all checks passed"
