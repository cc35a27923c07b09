/*
 * Synthesises the game's clips at construction and registers them by name with the page's
 * lumoraAudio object, after which playing a sound sends just a name and a volume. That object must
 * exist before the constructor runs, since clips are not sent again. Sounds and music have
 * separate switches: enabled_ gates Play and PlayLetter, while the music follows SetMusicEnabled
 * alone.
 */
#include "platform/web/web_audio.h"

#include <emscripten.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/portable/clip_synth.h"

namespace Lumora {
namespace {

std::string LetterName(int step) { return std::string(AudioClip::kLetter) + "/" + std::to_string(step); }

// The page is given a view into samples, not a copy, and the callers' vectors are gone soon after
// the call.
void AddClip(const std::string& name, const std::vector<float>& samples, bool loop) {
  if (samples.empty()) return;
  // clang-format off
  EM_ASM({
    const audio = Module.lumoraAudio;
    // A fresh view: memory may have grown since HEAPF32 was made.
    if (audio) audio.addClip(UTF8ToString($0), new Float32Array(wasmMemory.buffer, $1, $2), $3, $4 !== 0);
  }, name.c_str(), samples.data(), samples.size(), WebAudioConst::kSampleRate, loop ? 1 : 0);
  // clang-format on
}

void PlayNamed(const std::string& name, float volume) {
  // clang-format off
  EM_ASM({ if (Module.lumoraAudio) Module.lumoraAudio.play(UTF8ToString($0), $1); }, name.c_str(), volume);
  // clang-format on
}

}  // namespace

WebAudio::WebAudio() {
  for (const std::string_view name : AudioClip::kAll) {
    if (name == AudioClip::kMusic) continue;
    AddClip(std::string(name), SynthesiseClip(name, WebAudioConst::kSampleRate), false);
  }
  for (int step = 0; step < WebAudioConst::kLetterPitchSteps; ++step) {
    AddClip(LetterName(step), SynthesiseClip(AudioClip::kLetter, WebAudioConst::kSampleRate, step), false);
  }
  std::vector<float> loop = SynthesiseClip(AudioClip::kMusic, WebAudioConst::kSampleRate);
  // Cut or padded with silence to the exact loop length, so the repeat falls on time.
  loop.resize(static_cast<std::size_t>(ClipSynthConst::kMusicLoopSeconds * WebAudioConst::kSampleRate), 0.f);
  AddClip(std::string(AudioClip::kMusic), loop, true);
  SetMusicEnabled(true);
}

void WebAudio::Play(std::string_view clipName, float volume) {
  if (!enabled_ || volume <= 0) return;
  PlayNamed(std::string(AudioClip::Resolve(clipName)), std::min(volume, 1.f));
}

void WebAudio::PlayLetter(int index, float volume) {
  if (!enabled_ || volume <= 0) return;
  // Steps outside the range use the nearest clip: index 20 plays step 15, and -1 plays step 0.
  PlayNamed(LetterName(std::clamp(index, 0, WebAudioConst::kLetterPitchSteps - 1)), std::min(volume, 1.f));
}

void WebAudio::SetMusicEnabled(bool enabled) {
  musicEnabled_ = enabled;
  // clang-format off
  EM_ASM({ if (Module.lumoraAudio) Module.lumoraAudio.music($0 !== 0, $1); }, enabled ? 1 : 0, WebAudioConst::kMusicVolume);
  // clang-format on
}

}  // namespace Lumora
