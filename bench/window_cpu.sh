#!/usr/bin/env bash
# The game's CPU in a window beside the bare SDL program (bare_sdl_window: a label presented
# at 60 Hz) under the same X server, the two run in turn: each sits on its screen for a warm-up,
# then its process's CPU time (user + system, from /proc) is read over SECONDS while the mouse
# does what the case says, through xdotool at about 830 moves a second:
#   idle   nothing moves the mouse
#   hover  the mouse drifts across the screen, no button held
#   drag   the left button held while the mouse circles the wheel
# SCREEN is home (the game as it starts on DATA_DIR) or game (PLAY pressed on home first; the
# level's hint bulb starts hopping after the warm-up when it is long enough, say 12 s).
# DATA_DIR is copied for every run, so each starts the same. Prints every run and then the
# minimum, median and maximum of the game's and the bare program's share of a core and of
# their ratio run by run.
# Usage: bench/window_cpu.sh BUILD_DIR DATA_DIR SCREEN CASE [RUNS] [SECONDS] [WARMUP]
#   (needs DISPLAY and xdotool; a data dir past the first start's privacy notice)
set -euo pipefail
build="$1"; data="$2"; screen="$3"; case="$4"; runs="${5:-3}"; seconds="${6:-5}"; warmup="${7:-3}"
command -v xdotool >/dev/null || { echo "window_cpu: needs xdotool" >&2; exit 2; }
hz="$(getconf CLK_TCK)"
work="$(mktemp -d)"; trap 'rm -rf "$work"' EXIT

# The window of the process titled $1, waited for.
window_of() {
  local id=""
  for _ in $(seq 300); do
    id="$(xdotool search --name "^$1\$" 2>/dev/null | head -1 || true)"
    [ -n "$id" ] && break
    sleep 0.1
  done
  [ -n "$id" ] || { echo "window_cpu: no window titled $1" >&2; exit 1; }
  echo "$id"
}

# xdotool commands for SECONDS of the case's mouse, in the window's own pixels.
moves() {
  python3 - "$1" "$seconds" <<'EOF'
import math, sys
case, seconds = sys.argv[1], float(sys.argv[2])
n = int(seconds * 830)
out = []
if case == "drag":
    out.append("mousemove --window %WIN% 240 490")
    out.append("mousedown 1")
for i in range(n):
    if case == "drag":  # round the wheel, through its letters
        a = i * 0.02
        x, y = 240 + 110 * math.sin(a), 630 - 110 * math.cos(a)
    else:  # back and forth across the screen's middle, where nothing answers a hover
        t = (i % 400) / 400
        x, y = 40 + 400 * (t if (i // 400) % 2 == 0 else 1 - t), 330 + 20 * math.sin(i * 0.05)
    out.append("mousemove --window %%WIN%% %d %d" % (x, y))
    out.append("sleep 0.00105")
if case == "drag":
    out.append("mouseup 1")
print("\n".join(out))
EOF
}

ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# Share of a core (percent) the process $1 used over the case.
measure() {
  local pid="$1" title="$2" win script before after start end
  win="$(window_of "$title")" || return 1
  if [ "$case" != idle ]; then
    script="$work/moves.xdo"
    moves "$case" | sed "s/%WIN%/$win/g" >"$script"
  fi
  sleep "$warmup"
  before="$(ticks "$pid")"; start="$(date +%s.%N)"
  if [ "$case" = idle ]; then sleep "$seconds"; else xdotool "$script"; fi
  after="$(ticks "$pid")"; end="$(date +%s.%N)"
  awk -v a="$before" -v b="$after" -v hz="$hz" -v s="$start" -v e="$end" 'BEGIN { printf "%.2f\n", (b - a) / hz / (e - s) * 100 }'
}

stop() {
  kill -TERM "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

game_run() {
  rm -rf "$work/data"; cp -r "$data" "$work/data"
  "$build/lumora" --data-dir "$work/data" >/dev/null 2>&1 &
  local pid=$!
  if [ "$screen" = game ]; then
    local win; win="$(window_of Lumora)" || { stop "$pid"; return 1; }
    sleep 1.5
    xdotool mousemove --window "$win" 240 577 click 1  # PLAY
    sleep 1
    xdotool mousemove --window "$win" 470 260  # out of the way, over nothing
  fi
  local share; share="$(measure "$pid" Lumora)" || { stop "$pid"; return 1; }
  stop "$pid"
  echo "$share"
}

bare_run() {
  "$build/bare_sdl_window" $(( (warmup + seconds + 10) * 60 )) >/dev/null 2>&1 &
  local pid=$!
  local share; share="$(measure "$pid" bare)" || { stop "$pid"; return 1; }
  stop "$pid"
  echo "$share"
}

games=(); bares=(); ratios=()
for run in $(seq "$runs"); do
  g="$(game_run)" || { echo "window_cpu: run $run of the game failed" >&2; exit 1; }
  b="$(bare_run)" || { echo "window_cpu: run $run of the bare program failed" >&2; exit 1; }
  r="$(awk -v g="$g" -v b="$b" 'BEGIN { printf "%.2f", (b > 0 ? g / b : 0) }')"
  echo "run $run: game ${g}% of a core, bare SDL ${b}%, ratio $r"
  games+=("$g"); bares+=("$b"); ratios+=("$r")
done
summary() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { printf "min %s median %s max %s", v[1], v[int((NR + 1) / 2)], v[NR] }'; }
echo "$screen $case over ${seconds}s, $runs runs: game $(summary "${games[@]}") | bare $(summary "${bares[@]}") | ratio $(summary "${ratios[@]}")"
