#pragma once
// The game's sounds and music, synthesised in code (no sound files): mono samples in -1..1
// that every audio backend (SDL_mixer on the desktop, Web Audio in the browser) plays alike.
#include <string_view>
#include <vector>

namespace Lumora {

struct ClipSynthConst {
  static constexpr float kMusicLoopSeconds = 16;
  // Loudest sample of any clip, full scale = 1.
  static constexpr float kMaxPeak = 0.45f;
};

// The clip's mono samples, raised by `semitones`; empty for an unknown clip.
std::vector<float> SynthesiseClip(std::string_view clip, int sampleRate, int semitones = 0);

}  // namespace Lumora
