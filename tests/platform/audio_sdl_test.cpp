/*
 * Checks the SDL sound player on SDL's dummy driver, the generated clips as raw samples, and
 * NullAudio by what it remembers. Player tests set SDL_AUDIODRIVER before they construct SdlAudio,
 * and several of them judge it by counting captured log lines, since nothing can be heard.
 * Synthesis tests call the static Synthesise, which needs no device, and measure peaks, jumps
 * between samples and zero crossings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/debugger.h"
#include "platform/desktop/sdl_audio.h"
#include "platform/render_test_support.h"

namespace Lumora {
namespace {
using RenderTest::ScopedEnv;

// Collects debugger lines while it lives. The hook holds a pointer to this object, so the
// destructor has to take it out before lines is gone.
class LogCapture {
 public:
  LogCapture() {
    Debugger::SetCapture([this](const std::string& line) { lines.push_back(line); });
  }
  ~LogCapture() { Debugger::SetCapture({}); }
  int Count(const std::string& part) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const std::string& l) { return l.find(part) != std::string::npos; }));
  }
  std::vector<std::string> lines;
};

void PlayEverything(Audio& audio) {
  for (const std::string_view clip : AudioClip::kAll) audio.Play(clip);
  audio.Play(AudioClip::kButtonDefault, 0.5f);
  // Starts one below the first index and ends past the highest pitch step, so both ends of the
  // range are overrun.
  for (int k = -1; k <= SdlAudioConst::kLetterPitchSteps + 2; ++k) audio.PlayLetter(k);
}

TEST(SdlAudio, DummyDeviceOpensAndPlaysEveryClip) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  // Declared before the player, so it catches lines written during construction and is destroyed
  // only after the player.
  LogCapture log;
  SdlAudio audio;
  ASSERT_TRUE(audio.HasDevice());
  PlayEverything(audio);
  audio.SetEnabled(false);
  EXPECT_FALSE(audio.IsEnabled());
  PlayEverything(audio);
  // This line belongs to a missing device; switching sounds off must not write it.
  EXPECT_EQ(log.Count("sound off"), 0);
  EXPECT_EQ(log.Count("no such sound"), 0);
  EXPECT_EQ(log.Count("cannot load"), 0);
}

// The clips are made on a worker; the music switch applied before they are ready still starts
// the loop (and switched off before, it never starts).
TEST(SdlAudio, MusicSwitchAppliedWhileTheClipsAreMadeTakesEffect) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  for (const bool on : {true, false}) {
    SdlAudio audio;
    ASSERT_TRUE(audio.HasDevice());
    audio.SetMusicEnabled(on);
    // Without the wait, the check below would race with the worker making the clips.
    audio.WaitUntilLoaded();
    EXPECT_EQ(audio.IsMusicPlaying(), on);
    audio.SetMusicEnabled(!on);
    EXPECT_EQ(audio.IsMusicPlaying(), !on);
  }
}

TEST(SdlAudio, UnknownClipIsIgnoredAndReportedOnce) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  LogCapture log;
  SdlAudio audio;
  audio.Play("trumpet");
  audio.Play("trumpet");
  EXPECT_EQ(log.Count("no such sound: trumpet"), 1);
}

TEST(SdlAudio, MissingDeviceIsSilentAndNotFatal) {
  // SDL has no driver of this name, so opening the device fails.
  ScopedEnv driver("SDL_AUDIODRIVER", "no-such-audio-driver");
  LogCapture log;
  SdlAudio audio;
  EXPECT_FALSE(audio.HasDevice());
  PlayEverything(audio);
  audio.Play("trumpet");
  // One report in all, however many clips are then asked for.
  EXPECT_EQ(log.Count("sound off"), 1);
  // Without a device even an unknown clip goes unreported.
  EXPECT_EQ(log.Count("no such sound"), 0);
}

TEST(SdlAudio, SecondPlayerWhileTheFirstIsOpenStillWorks) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  SdlAudio first;
  {
    // The inner scope closes this player while the first is still open. Closing it must not shut
    // down the sound system under the first, which plays again afterwards.
    SdlAudio second;
    EXPECT_TRUE(second.HasDevice());
    PlayEverything(second);
  }
  EXPECT_TRUE(first.HasDevice());
  PlayEverything(first);
}

constexpr int kRate = SdlAudioConst::kSampleRate;

TEST(ClipSynthesis, EveryClipIsShortGentleAndFreeOfClicks) {
  for (const std::string_view clip : AudioClip::kAll) {
    const std::vector<float> s = SdlAudio::Synthesise(clip, kRate);
    ASSERT_FALSE(s.empty()) << clip;
    const float seconds = static_cast<float>(s.size()) / kRate;
    EXPECT_GT(seconds, 0.02f) << clip;
    EXPECT_LT(seconds, 1.5f) << clip;
    float peak = 0, biggestStep = 0;
    for (std::size_t k = 0; k < s.size(); ++k) {
      peak = std::max(peak, std::abs(s[k]));
      if (k > 0) biggestStep = std::max(biggestStep, std::abs(s[k] - s[k - 1]));
    }
    EXPECT_GT(peak, 0.05f) << clip;
    // The small allowance is for float rounding at the limit.
    EXPECT_LE(peak, SdlAudioConst::kMaxPeak + 1e-6f) << clip;
    // Starting or stopping on a non-zero sample, or jumping, is heard as a click.
    EXPECT_LT(std::abs(s.front()), 0.01f) << clip;
    EXPECT_LT(std::abs(s.back()), 0.001f) << clip;
    EXPECT_LT(biggestStep, 0.25f) << clip;
  }
}

// Counts sign changes between neighbouring samples, with zero taken as positive: {0.2, -0.1, -0.3,
// 0} gives 2. A plain tone crosses twice per cycle, so for clips of equal length the ratio of
// counts follows the ratio of pitches.
int ZeroCrossings(const std::vector<float>& s) {
  int crossings = 0;
  for (std::size_t k = 1; k < s.size(); ++k) crossings += (s[k - 1] < 0) != (s[k] < 0) ? 1 : 0;
  return crossings;
}

TEST(ClipSynthesis, TheMusicIsASoftLoopThatJoinsWithoutAClick) {
  const int rate = SdlAudioConst::kSampleRate;
  const std::vector<float> loop = SdlAudio::Synthesise(AudioClip::kMusic, rate);
  ASSERT_FALSE(loop.empty());
  EXPECT_LE(loop.size(),
            static_cast<size_t>(SdlAudioConst::kMusicLoopSeconds * rate));  // the backend pads it to the loop
  float peak = 0;
  for (float s : loop) peak = std::max(peak, std::abs(s));
  EXPECT_GT(peak, 0.05f);
  EXPECT_LE(peak, SdlAudioConst::kMaxPeak + 1e-4f);
  // Both ends are near silence, so the end runs into the start.
  EXPECT_LT(std::abs(loop.front()), 0.01f);
  // Looser than the 0.001 asked of the short clips, but still small enough for the jump from end
  // to start to stay below 0.02.
  EXPECT_LT(std::abs(loop.back()), 0.01f);
}

TEST(SdlAudio, MusicHasItsOwnSwitchApartFromTheSounds) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  SdlAudio audio;
  ASSERT_TRUE(audio.HasDevice());
  EXPECT_TRUE(audio.IsMusicEnabled());
  // Each switch is turned while the other is read, so a shared flag would show up here.
  audio.SetEnabled(false);
  EXPECT_TRUE(audio.IsMusicEnabled());
  audio.SetMusicEnabled(false);
  EXPECT_FALSE(audio.IsMusicEnabled());
  audio.SetEnabled(true);
  EXPECT_FALSE(audio.IsMusicEnabled());
  audio.SetMusicEnabled(true);
  PlayEverything(audio);  // sounds and music together
  EXPECT_TRUE(audio.IsMusicEnabled());
}

TEST(ClipSynthesis, LetterBlipRisesASemitonePerStep) {
  const int base = ZeroCrossings(SdlAudio::Synthesise(AudioClip::kLetter, kRate, 0));
  const int octave = ZeroCrossings(SdlAudio::Synthesise(AudioClip::kLetter, kRate, 12));
  const int fifth = ZeroCrossings(SdlAudio::Synthesise(AudioClip::kLetter, kRate, 7));
  EXPECT_NEAR(static_cast<double>(octave) / base, 2.0, 0.1);
  // Seven semitones are a factor of 2^(7/12), about 1.498; twelve are exactly 2. The tolerances
  // allow for crossings being whole numbers.
  EXPECT_NEAR(static_cast<double>(fifth) / base, std::pow(2.0, 7.0 / 12), 0.08);
}

TEST(ClipSynthesis, UnknownNamesAndBadRatesGiveNothingAndAliasesResolve) {
  EXPECT_TRUE(SdlAudio::Synthesise("trumpet", kRate).empty());
  EXPECT_TRUE(SdlAudio::Synthesise(AudioClip::kClick, 0).empty());
  // An alias must give the same samples as the clip it stands for.
  EXPECT_EQ(SdlAudio::Synthesise(AudioClip::kButtonDefault, kRate), SdlAudio::Synthesise(AudioClip::kClick, kRate));
}

TEST(NullAudio, RemembersWhatWasPlayedWhileEnabled) {
  NullAudio audio;
  audio.Play(AudioClip::kButtonDefault);
  // The name is stored after the alias is resolved.
  EXPECT_EQ(audio.LastClip(), "click");
  audio.PlayLetter(3);
  EXPECT_EQ(audio.LastClip(), "letter");
  EXPECT_EQ(audio.LastLetterIndex(), 3);
  audio.SetEnabled(false);
  audio.Play(AudioClip::kWin);
  audio.PlayLetter(5);
  // Only the two calls made while enabled count; the later ones leave the clip and the letter
  // index alone too.
  EXPECT_EQ(audio.PlayCount(), 2u);
  EXPECT_EQ(audio.LastClip(), "letter");
  EXPECT_EQ(audio.LastLetterIndex(), 3);
}

}  // namespace
}  // namespace Lumora
