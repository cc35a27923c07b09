#!/usr/bin/env bash
# --speak through a real speech-dispatcher: a private daemon whose espeak-ng voice writes every
# sentence it is given to a file and its speech to WAV files, so the run is heard without a
# sound card. The first level is typed in a headless run; its start and each word's judgement
# reach the voice.
set -u
lumora="$1"
fail() { echo "FAIL: $*"; exit 1; }
command -v speech-dispatcher >/dev/null && command -v espeak-ng >/dev/null ||
  fail "speech-dispatcher and espeak-ng are needed (scripts/install-deps.sh installs them)"
work=$(mktemp -d)
daemon=""
trap '[ -n "$daemon" ] && kill "$daemon" 2>/dev/null; rm -rf "$work"' EXIT

mkdir -p "$work/conf/modules" "$work/log" "$work/home"
# The espeak-ng voice, as a generic module that writes instead of playing.
cat > "$work/conf/speechd.conf" <<CONF
LogLevel 3
LogDir "$work/log"
AddModule "espeak-ng" "sd_generic" "espeak-ng-to-file.conf"
DefaultModule espeak-ng
AudioOutputMethod "libao"
CONF
cat > "$work/conf/modules/espeak-ng-to-file.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >> $work/said.txt; printf %s \\'\$DATA\\' | espeak-ng --stdin -w $work/speech-\\$\\$.wav"
GenericCmdDependency "espeak-ng"
AddVoice "en" "MALE1" "en"
CONF
# libao's null device: the daemon opens audio even though nothing is played.
echo 'default_driver=null' > "$work/home/.libao"
HOME="$work/home" speech-dispatcher -s -t 30 -C "$work/conf" -c unix_socket -S "$work/speechd.sock" \
  > "$work/daemon.out" 2>&1 &
daemon=$!
for _ in $(seq 100); do [ -S "$work/speechd.sock" ] && break; sleep 0.1; done
[ -S "$work/speechd.sock" ] || fail "the private speech-dispatcher started: $(cat "$work/daemon.out" "$work"/log/* 2>/dev/null | tail -5)"

# A player who has answered the privacy questions (a new one would be asked them first).
mkdir -p "$work/data"
for key in privacypolicyaccepted usersageentered; do
  "$lumora" --data-dir "$work/data" prefs set "$key" 1 >/dev/null || fail "prefs set $key"
done
# Level 1 (ATE): a wrong word; the how-to-play card a new player gets, closed; the three answers.
printf '%s\n' '{"frame":30,"text":"tae"}' '{"frame":32,"key":"Return"}' '{"frame":120,"key":"Escape"}' \
  '{"frame":160,"text":"ate"}' '{"frame":162,"key":"Return"}' '{"frame":190,"text":"eat"}' '{"frame":192,"key":"Return"}' \
  '{"frame":220,"text":"tea"}' '{"frame":222,"key":"Return"}' > "$work/typed.jsonl"
out=$(SPEECHD_ADDRESS="unix_socket:$work/speechd.sock" "$lumora" --headless --speak --level 0/0/0 \
      --replay "$work/typed.jsonl" --frames 300 --data-dir "$work/data" 2>&1) || fail "the spoken run ends well: $out"

# The daemon speaks on its own time: wait (at most ~20 s) for the last judgement.
for _ in $(seq 200); do grep -qs "No words left" "$work/said.txt" && break; sleep 0.1; done
# The voice is handed a sentence at a time: the lines are joined again.
said=$(tr '\n' ' ' < "$work/said.txt" 2>/dev/null | tr -s ' ')
for sentence in "Jakarta, level 1. Letters:" "3 words to find: 3 of 3 letters." "T A E: not a word." \
                "ATE found. 2 words left." "TEA found. No words left."; do
  grep -qF "$sentence" <<<"$said" || fail "the voice was given \"$sentence\"; it had: $said"
done
# The voice writes each sentence's speech to a file of its own once it has been handed it.
spoken() {
  local wav
  for wav in "$work"/speech-*.wav; do
    [ "$(head -c 4 "$wav" 2>/dev/null)" = "RIFF" ] && [ "$(stat -c %s "$wav")" -gt 1000 ] && return 0
  done
  return 1
}
for _ in $(seq 100); do spoken && break; sleep 0.1; done
spoken || fail "espeak-ng wrote speech to the file"
