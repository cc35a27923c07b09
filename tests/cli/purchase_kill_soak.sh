#!/usr/bin/env bash
# Purchases killed in their commit: the game, headless, buys looks and an older missed daily
# puzzle through the shop by its real pointer input, from a balance drawn at random, and is
# SIGKILLed under a debugger at a point drawn inside one purchase: as the purchase starts, at
# one of the store's writes of its commit, or as it returns. After each kill the saved data
# must agree with the ledger: the balance is the starting one less the price of exactly what
# was delivered, never rubies taken without the item nor an item without its rubies.
#   PURCHASE_SOAK_KILLS  kills to place (default 8; the soak in README runs 300)
#   PURCHASE_SOAK_JOBS   games killed at once (default 1)
#   PURCHASE_SOAK_SEED   the draws' seed (default: a new one, printed)
set -u
lumora="$1"
kills=${PURCHASE_SOAK_KILLS:-8}
jobs=${PURCHASE_SOAK_JOBS:-1}
seed=${PURCHASE_SOAK_SEED:-$RANDOM}
here=$(cd "$(dirname "$0")" && pwd)
fail() { echo "FAIL: $*"; exit 1; }
command -v gdb >/dev/null || fail "gdb is installed (scripts/install-deps.sh)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TZ=UTC SDL_AUDIODRIVER=dummy
now=2027-01-20T12:00:00  # twelve days after a shipped day nobody played: the 12th is for the shop

# A save past its first start (privacy answered), which every run copies.
echo '{"frame":30,"key":"Return"}' > "$work/consent.jsonl"
"$lumora" --headless --data-dir "$work/template" --now "$now" --replay "$work/consent.jsonl" --frames 120 \
  >/dev/null 2>&1 || fail "the first start"

python3 "$here/lib/purchase_soak_plan.py" "$seed" "$kills" "$work" > "$work/plans" || fail "the plans"
echo "purchase kill soak: $kills kills, seed $seed"

# One run: $1 is its plan line (name, balance, the purchases' items, the purchase killed, the point).
run_one() {
  read -r name balance items target point <<< "$1"
  local dir="$work/$name"
  cp -r "$work/template" "$dir"
  "$lumora" prefs set coins "$balance" --data-dir "$dir" >/dev/null || { echo "$name ERROR prefs"; return; }
  local out
  PURCHASE_TARGET="$target" PURCHASE_POINT="$point" \
    gdb -q -batch -nx -x "$here/lib/purchase_kill.py" --args "$lumora" --headless --data-dir "$dir" --now "$now" \
    --replay "$work/$name.jsonl" --frames 400 > "$work/$name.gdb" 2>&1
  out=$(grep -E '^(KILLED|EXITED)' "$work/$name.gdb")
  # What the debugger said, when it said neither.
  [ -n "$out" ] || tail -n 5 "$work/$name.gdb" | sed "s/^/$name gdb: /" >&2
  local coins themes days
  coins=$("$lumora" prefs get coins --data-dir "$dir")
  themes=$("$lumora" prefs get owned_themes --data-dir "$dir")
  days=$("$lumora" prefs get daily_unlocked_days --data-dir "$dir")
  echo "$name $balance $items $target $point ${out:-NONE} | $coins | $themes | $days"
  rm -rf "$dir"
}
export -f run_one
export lumora work now here
results=$(cut -d' ' -f1-5 "$work/plans" | xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {})
printf '%s\n' "$results" > "$work/results"
python3 "$here/lib/purchase_soak_check.py" "$work/results" || fail "the saves agree with the ledger"
