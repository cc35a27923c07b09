#!/usr/bin/env bash
# Cold start to the first frame in a window: the game beside the bare SDL program, launched in
# turn, each timed from just before its launch to the wall-clock stamp of its first present.
# Usage: bench/first_frame.sh BUILD_DIR [RUNS] [DATA_DIR]   (needs a display; prints medians)
set -euo pipefail
build="$1"; runs="${2:-9}"; data="${3:-$(mktemp -d)}"
log="$(mktemp)"; trap 'rm -f "$log"' EXIT
since_launch() {  # COMMAND... -> milliseconds from launch to the first present
  local start; start="$(date +%s.%N)"
  "$@" >/dev/null 2>"$log" || true
  local stamp; stamp="$(sed -n 's/.*first frame presented at \([0-9.]*\).*/\1/p' "$log" | head -1)"
  [ -n "$stamp" ] || { echo "no first-frame stamp from $1" >&2; exit 1; }
  awk -v a="$start" -v b="$stamp" 'BEGIN { printf "%.1f\n", (b - a) * 1000 }'
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
game=(); bare=()
for _ in $(seq "$runs"); do
  game+=("$(since_launch "$build/lumora" --data-dir "$data" --verbose --frames 1)")
  bare+=("$(since_launch "$build/bare_sdl_window" 1 --stamp)")
done
g="$(printf '%s\n' "${game[@]}" | median)"; b="$(printf '%s\n' "${bare[@]}" | median)"
echo "first frame: game ${g} ms, bare SDL ${b} ms (medians of $runs), ratio $(awk -v g="$g" -v b="$b" 'BEGIN { printf "%.2f", g / b }')"
