#pragma once
// A test's audio: remembers every clip played while enabled (aliases resolved) and each
// letter blip's place in the word, and can tell the test the moment a clip plays.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio.h"

namespace Lumora {

class RecordingAudio final : public Audio {
 public:
  std::vector<std::string> played;
  std::vector<int> letterSteps;
  std::function<void(const std::string& clip)> onPlay;

  void Play(std::string_view clipName, float = 1) override {
    if (!enabled_) return;
    played.emplace_back(AudioClip::Resolve(clipName));
    if (onPlay) onPlay(played.back());
  }
  void PlayLetter(int index, float volume = 1) override {
    if (!enabled_) return;
    letterSteps.push_back(index);
    Play(AudioClip::kLetter, volume);
  }
  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  bool IsEnabled() const override { return enabled_; }
  void SetMusicEnabled(bool enabled) override { musicEnabled_ = enabled; }
  bool IsMusicEnabled() const override { return musicEnabled_; }

 private:
  bool enabled_ = true;
  bool musicEnabled_ = true;
};

}  // namespace Lumora
