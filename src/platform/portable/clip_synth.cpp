#include "platform/portable/clip_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio.h"

namespace Lumora {
namespace {
// One voice of a clip: a sine (plus a little of its overtones) gliding from `hz` to `hzEnd`,
// rising over `attack` seconds and dying away with time constant `decay`.
struct Tone {
  float start, duration, hz, hzEnd, amplitude, attack, decay;
  float second = 0, third = 0;  // overtone levels relative to the fundamental
};

// Musical pitches used by the clips, in Hz.
struct Pitch {
  static constexpr float kC5 = 523.25f, kD5 = 587.33f, kE5 = 659.25f, kG5 = 783.99f, kC6 = 1046.5f;
  static constexpr float kE6 = 1318.5f, kG6 = 1567.98f, kC7 = 2093.f, kE7 = 2637.f, kG7 = 3136.f;
};

constexpr float kSemitonesPerOctave = 12;
// The last part of every voice is a raised-cosine fade so no clip ends on a step.
constexpr float kReleaseShare = 0.2f;

// The background music: four soft chords of four seconds (Cmaj7, Am7, Fmaj7, G6) with a low
// root and a slow plucked arpeggio an octave up; every voice has ended when the loop comes
// round, so it joins without a click.
std::vector<Tone> MusicLoop() {
  constexpr float kChord = ClipSynthConst::kMusicLoopSeconds / 4, kStep = 0.5f;
  const float chords[4][4] = {{261.63f, 329.63f, 392.00f, 493.88f},
                              {220.00f, 261.63f, 329.63f, 392.00f},
                              {174.61f, 220.00f, 261.63f, 329.63f},
                              {196.00f, 246.94f, 293.66f, 329.63f}};
  constexpr int kArpeggio[8] = {0, 1, 2, 3, 2, 1, 2, 3};
  std::vector<Tone> tones;
  for (int c = 0; c < 4; ++c) {
    const float start = kChord * static_cast<float>(c);
    const float length = c == 3 ? kChord : kChord + 0.6f;  // chords overlap, the last ends the loop
    for (const float hz : chords[c]) tones.push_back({start, length, hz, hz, 0.045f, 1.f, 60.f, 0.08f});
    tones.push_back({start, length, chords[c][0] / 2, chords[c][0] / 2, 0.06f, 0.6f, 60.f, 0.2f});
    for (int k = 0; k < 8; ++k) {
      const float at = start + kStep * static_cast<float>(k);
      const float hz = chords[c][kArpeggio[k]] * 2;
      tones.push_back({at, std::min(0.9f, ClipSynthConst::kMusicLoopSeconds - at), hz, hz, 0.05f, 0.01f, 0.35f, 0.2f});
    }
  }
  return tones;
}

std::vector<Tone> Recipe(std::string_view clip, int semitones) {
  const float shift = std::pow(2.f, static_cast<float>(semitones) / kSemitonesPerOctave);
  if (clip == AudioClip::kClick) return {{0, 0.035f, 1500, 1100, 0.22f, 0.0015f, 0.008f}};
  if (clip == AudioClip::kLetter) {
    // An upward glide is what makes a blip sound like a bubble.
    const float base = Pitch::kD5 * shift;
    return {{0, 0.11f, base * 0.85f, base * 1.15f, 0.25f, 0.004f, 0.05f, 0.15f},
            {0, 0.08f, base * 2, base * 2.3f, 0.05f, 0.004f, 0.03f}};
  }
  if (clip == AudioClip::kMatch) {
    return {{0, 0.5f, Pitch::kG5, Pitch::kG5, 0.2f, 0.005f, 0.18f, 0.2f},
            {0.1f, 0.55f, Pitch::kC6, Pitch::kC6, 0.2f, 0.005f, 0.2f, 0.2f}};
  }
  if (clip == AudioClip::kPop) return {{0, 0.07f, 700, 220, 0.3f, 0.002f, 0.02f, 0.1f}};
  if (clip == AudioClip::kWin) {
    const float notes[] = {Pitch::kC5, Pitch::kE5, Pitch::kG5, Pitch::kC6};
    std::vector<Tone> tones;
    for (int k = 0; k < 4; ++k) {
      const float last = k == 3 ? 1.f : 0.f;
      tones.push_back({0.1f * static_cast<float>(k), 0.45f + 0.2f * last, notes[k], notes[k], 0.17f, 0.005f,
                       0.2f + 0.15f * last, 0.2f});
    }
    return tones;
  }
  if (clip == AudioClip::kWrong) {
    // Two slightly detuned low voices beat against each other: a soft buzz, not a horn.
    return {{0, 0.28f, 150, 130, 0.1f, 0.015f, 0.2f, 0.5f, 0.33f},
            {0, 0.28f, 155, 134, 0.1f, 0.015f, 0.2f, 0.5f, 0.33f}};
  }
  if (clip == AudioClip::kBonus) {
    const float pings[] = {Pitch::kC7, Pitch::kE7, Pitch::kG7, Pitch::kE6, Pitch::kG6, Pitch::kC7};
    std::vector<Tone> tones;
    for (int k = 0; k < 6; ++k)
      tones.push_back({0.055f * static_cast<float>(k), 0.22f, pings[k], pings[k], 0.1f, 0.002f, 0.06f});
    return tones;
  }
  // Short and soft: many rubies land in a row.
  if (clip == AudioClip::kRuby) return {{0, 0.09f, Pitch::kE7, Pitch::kG7, 0.08f, 0.002f, 0.03f, 0.1f}};
  if (clip == AudioClip::kAdJingle) {
    // A bright little tune over a soft held chord: the house ad's opening, under 1.5 s.
    const float melody[] = {Pitch::kG5, Pitch::kC6, Pitch::kE6, Pitch::kG6, Pitch::kE6, Pitch::kC7};
    std::vector<Tone> tones;
    for (int k = 0; k < 6; ++k)
      tones.push_back({0.14f * static_cast<float>(k), k == 5 ? 0.55f : 0.2f, melody[k], melody[k], 0.12f, 0.006f,
                       k == 5 ? 0.25f : 0.08f, 0.25f});
    tones.push_back({0, 1.3f, Pitch::kC5 / 2, Pitch::kC5 / 2, 0.06f, 0.2f, 0.5f, 0.3f, 0.1f});
    tones.push_back({0, 1.3f, Pitch::kG5 / 2, Pitch::kG5 / 2, 0.04f, 0.2f, 0.5f, 0.2f});
    return tones;
  }
  if (clip == AudioClip::kSting) {
    // Three quick rising notes and a held major chord: a short fanfare, about a second.
    const float run[] = {Pitch::kG5, Pitch::kC6, Pitch::kE6};
    std::vector<Tone> tones;
    for (int k = 0; k < 3; ++k)
      tones.push_back({0.09f * static_cast<float>(k), 0.12f, run[k], run[k], 0.14f, 0.004f, 0.05f, 0.3f});
    for (const float hz : {Pitch::kC6, Pitch::kE6, Pitch::kG6})
      tones.push_back({0.27f, 0.8f, hz, hz, 0.1f, 0.01f, 0.45f, 0.3f});
    return tones;
  }
  if (clip == AudioClip::kWobble) return {{0, 0.3f, Pitch::kC5, Pitch::kG5, 0.15f, 0.01f, 0.12f, 0.2f, 0.1f}};
  if (clip == AudioClip::kMusic) return MusicLoop();
  return {};
}

void Render(const Tone& tone, int sampleRate, std::vector<float>& out) {
  const auto first = static_cast<std::size_t>(tone.start * static_cast<float>(sampleRate));
  const auto count = static_cast<std::size_t>(tone.duration * static_cast<float>(sampleRate));
  if (out.size() < first + count) out.resize(first + count, 0.f);
  const float dt = 1.f / static_cast<float>(sampleRate);
  const float release = tone.duration * kReleaseShare;
  double phase = 0;
  // A steady pitch turns a phasor instead of calling sin and exp for every sample: the music's
  // long voices would otherwise hold up the start.
  const bool steady = tone.hz == tone.hzEnd;
  const double turn = 2 * std::numbers::pi * tone.hz * dt;
  const double turnCos = std::cos(turn), turnSin = std::sin(turn);
  double c = 1, s = 0;
  const float decayStep = std::exp(-dt / tone.decay);
  float decay = 1;
  for (std::size_t k = 0; k < count; ++k) {
    const float t = static_cast<float>(k) * dt;
    float wave = 0;
    if (steady) {
      const double nextCos = c * turnCos - s * turnSin;
      s = s * turnCos + c * turnSin;
      c = nextCos;
      if (k % 4096 == 4095) {  // keep it on the unit circle
        const double r = std::sqrt(c * c + s * s);
        c /= r, s /= r;
      }
      const auto sf = static_cast<float>(s), cf = static_cast<float>(c);
      wave = sf + tone.second * 2 * sf * cf + tone.third * (3 * sf - 4 * sf * sf * sf);
    } else {
      const float hz = tone.hz + (tone.hzEnd - tone.hz) * (t / tone.duration);
      phase += 2 * std::numbers::pi * hz * dt;
      const auto p = static_cast<float>(phase);
      wave = std::sin(p) + tone.second * std::sin(2 * p) + tone.third * std::sin(3 * p);
    }
    float envelope = std::min(1.f, t / tone.attack) * decay;
    decay *= decayStep;
    const float untilEnd = tone.duration - t;
    if (untilEnd < release) envelope *= 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * untilEnd / release);
    out[first + k] += tone.amplitude * envelope * wave;
  }
}
}  // namespace

std::vector<float> SynthesiseClip(std::string_view clip, int sampleRate, int semitones) {
  std::vector<float> samples;
  if (sampleRate <= 0) return samples;
  for (const Tone& tone : Recipe(AudioClip::Resolve(clip), semitones)) Render(tone, sampleRate, samples);
  float peak = 0;
  for (const float s : samples) peak = std::max(peak, std::abs(s));
  if (peak > ClipSynthConst::kMaxPeak) {
    for (float& s : samples) s *= ClipSynthConst::kMaxPeak / peak;
  }
  return samples;
}

}  // namespace Lumora
