#pragma once
// Sound through the page's Web Audio: every clip synthesised at start (as on the desktop) and
// handed to the page as an AudioBuffer; a clip plays through its own gain node, the music as
// a loop. Browsers start audio only after a gesture: the page resumes its AudioContext on the
// first tap or key, and sounds asked for before then are dropped, not queued.
#include <string_view>

#include "engine/audio.h"

namespace Lumora {

struct WebAudioConst {
  static constexpr int kSampleRate = 44100;
  static constexpr int kLetterPitchSteps = 16;  // longer words repeat the top one
  static constexpr float kMusicVolume = 0.35f;
};

class WebAudio final : public Audio {
 public:
  WebAudio();

  void Play(std::string_view clipName, float volume = 1) override;
  void PlayLetter(int index, float volume = 1) override;
  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  bool IsEnabled() const override { return enabled_; }
  void SetMusicEnabled(bool enabled) override;
  bool IsMusicEnabled() const override { return musicEnabled_; }

 private:
  bool enabled_ = true;
  bool musicEnabled_ = true;
};

}  // namespace Lumora
