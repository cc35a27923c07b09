#!/usr/bin/env bash
# Runs every libFuzzer harness of a fuzz build for the given seconds each, starting from
# the seeds in fuzz/corpus/<harness>/ (new inputs found go to <build>/corpus/<harness>/).
# 0 seconds replays the seeds alone, once each: what CI runs, so that its verdict repeats.
# A crash, a leak or a broken property stops with the harness's report and exit 1.
set -euo pipefail
build="${1:?fuzz build dir}"
seconds="${2:-7}"
root="$(cd "$(dirname "$0")/.." && pwd)"
export ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$root/fuzz/lsan.supp" UBSAN_OPTIONS=print_stacktrace=1
status=0
for harness in "$build"/fuzz_*; do
  [ -x "$harness" ] && [ -f "$harness" ] || continue
  name="$(basename "$harness")"
  work="$build/corpus/$name"
  mkdir -p "$work"
  seeds="$root/fuzz/corpus/$name"
  args=("$work")
  [ -d "$seeds" ] && args+=("$seeds")
  # A fixed seed keeps CI's short runs repeatable; long runs by hand can drop it.
  if [ "$seconds" -eq 0 ]; then budget=(-runs=0); else budget=(-max_total_time="$seconds"); fi
  if "$harness" -seed="${FUZZ_SEED:-1}" "${budget[@]}" -timeout=10 -rss_limit_mb=2048 -max_len=65536 -artifact_prefix="$build/$name-" "${args[@]}" \
      >"$build/$name.log" 2>&1; then
    echo "fuzz $name: $(grep -Eo '(Done [0-9]+ runs|Executed [0-9]+ inputs|INITED.*corp: [0-9]+)' "$build/$name.log" | tail -n 1) in ${seconds}s, clean"
  else
    echo "fuzz $name: FAILED (report in $build/$name.log)"
    tail -n 40 "$build/$name.log"
    status=1
  fi
done
exit $status
