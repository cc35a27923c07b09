#!/usr/bin/env bash
# Rewards across SIGKILLs: bench/kill_journey plays a journey three levels at a time, each run
# SIGKILLed at a random frame or at a write of a reward's record, and checks after every kill
# that the balance and the rubies owed add up to the ruby ledger; then the suite's kill tests
# for the rewards autoplay never opens (the day's table, a video reward, the wheel, an absence,
# a bonus claim, the daily puzzle, a purchase) run REPEAT times over. A few minutes.
#   tools/kill_journey.sh [BUILD_DIR] [KILLS] [REPEAT] [SEED]
set -eu
build=${1:-build}
kills=${2:-1000}
repeat=${3:-20}
seed=${4:-20270104}
export SDL_AUDIODRIVER=dummy
"$build/kill_journey" "$kills" "$seed" | grep -v ' words tried, '
for suite in test_rewards test_board; do
  "$build/$suite" --gtest_filter='*Kill*' --gtest_repeat="$repeat" --gtest_brief=1 | grep -E '^\[  (PASSED|FAILED)' |
    sort | uniq -c | sed "s/^/$suite x$repeat: /"
done
