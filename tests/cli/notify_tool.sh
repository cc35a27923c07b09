#!/usr/bin/env bash
# lumora notify --list / --deliver / --deliver-due on a schedule written by hand, with no
# desktop session reachable (no display, no session bus): a notice that cannot be shown is
# logged and taken off the schedule, never fatal. No timer is made or stopped here.
set -u
LUMORA="$1"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
DATA="$WORK/data"
mkdir -p "$DATA" "$WORK/run"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
run() { env -u DISPLAY -u WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS="unix:path=$WORK/run/none" \
  XDG_RUNTIME_DIR="$WORK/run" TZ=UTC "$LUMORA" --data-dir "$DATA" notify "$@"; }

cat > "$DATA/notifications.json" <<'JSON'
[{"id": "past", "title": "Ruby gift", "text": "You got 5 free rubies.", "due": 1000, "unit": ""},
 {"id": "future", "title": "Spinner Unlocked", "text": "Spin!", "due": 32503680000, "unit": ""}]
JSON

out="$(run --list 2>&1)" || fail "--list exit $?"
[[ "$out" == *"1970-01-01 00:16:40  past  (schedule only)  Ruby gift"* ]] || fail "--list: [$out]"
[[ "$out" == *"future"* ]] || fail "--list lacks the future notice: [$out]"

run --deliver-due >/dev/null 2>&1 || fail "--deliver-due must not fail without a desktop"
out="$(run --list 2>&1)"
[[ "$out" != *"past"* ]] || fail "the due notice is still scheduled: [$out]"
[[ "$out" == *"future"* ]] || fail "the future notice went: [$out]"

run --deliver future >/dev/null 2>&1 || fail "--deliver of a scheduled id must succeed"
[[ -z "$(run --list 2>&1)" ]] || fail "the schedule is not empty"
run --deliver future >/dev/null 2>&1 && fail "--deliver of an id no longer scheduled must fail"
run --bogus >/dev/null 2>&1 && fail "an unknown option must be refused"

[[ $failures -eq 0 ]] && echo "notify tool: ok"
exit $failures
