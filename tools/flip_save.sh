#!/usr/bin/env bash
# Single-byte flips of a save after 100 levels, sorted by what the game made of them
# (bench/flip_experiment does the flipping and the judging, each copy in a child process).
# Twice: with the last good copies as the run left them, and with copies a few levels older
# than the save (a run killed after its last quiet moment). Takes about a minute.
#   tools/flip_save.sh [BUILD_DIR] [FLIPS] [SEED]
set -eu
build=${1:-build}
flips=${2:-300}
seed=${3:-20261230}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$build/lumora" --headless --autoplay 100 --data-dir "$work/save" >/dev/null
echo "== copies as the run left them"
"$build/flip_experiment" "$work/save/prefs.db" "$flips" "$seed"

mkdir "$work/older"
cp "$work/save"/prefs.db.good-* "$work/older/"
"$build/lumora" --headless --autoplay 3 --data-dir "$work/save" >/dev/null
cp "$work/older"/prefs.db.good-* "$work/save/"
echo "== copies three levels older than the save"
"$build/flip_experiment" "$work/save/prefs.db" "$flips" "$seed"
