#pragma once
// Sound effects by clip name. The real player is SdlAudio; NullAudio stands in for tests,
// headless runs and machines without a sound device.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace Lumora {

// The clips the game plays.
struct AudioClip {
  static constexpr std::string_view kClick = "click";
  static constexpr std::string_view kLetter = "letter";
  static constexpr std::string_view kMatch = "match";
  static constexpr std::string_view kPop = "pop";
  static constexpr std::string_view kWin = "win";
  static constexpr std::string_view kWrong = "wrong";
  static constexpr std::string_view kBonus = "bonus";
  // The house ad's short tune.
  static constexpr std::string_view kAdJingle = "adJingle";
  static constexpr std::string_view kRuby = "ruby";      // a flying ruby lands in the balance
  static constexpr std::string_view kWobble = "wobble";  // a reward panel appears
  static constexpr std::string_view kSting = "sting";    // a world of the journey is done
  // The background music, a loop played by the backend while music is switched on.
  static constexpr std::string_view kMusic = "music";
  // Buttons name their sound "Default"; it is the click.
  static constexpr std::string_view kButtonDefault = "Default";
  // A hint's reveal is the cell's pop.
  static constexpr std::string_view kLetterRevealed = "LetterRevealed";
  static constexpr std::array<std::string_view, 11> kAll = {kClick, kLetter, kMatch,  kPop,      kWin,  kWrong,
                                                            kBonus, kRuby,   kWobble, kAdJingle, kSting};

  // The clip a name stands for: aliases resolved, otherwise the name itself.
  static std::string_view Resolve(std::string_view name) {
    if (name == kButtonDefault) return kClick;
    if (name == kLetterRevealed) return kPop;
    return name;
  }
};

class Audio {
 public:
  virtual ~Audio() = default;
  // Plays a clip once at volume 0..1; unknown clips are ignored.
  virtual void Play(std::string_view clipName, float volume = 1) = 0;
  // The wheel's letter blip, a semitone higher for each letter already in the word (index 0 = first).
  virtual void PlayLetter(int index, float volume = 1) = 0;
  // While disabled nothing is played (the player's sound switch).
  virtual void SetEnabled(bool enabled) = 0;
  virtual bool IsEnabled() const = 0;
  // The music loop plays while this is on (the player's music switch), apart from the sounds.
  virtual void SetMusicEnabled(bool enabled) = 0;
  virtual bool IsMusicEnabled() const = 0;
};

// Plays nothing; remembers what it was asked to play, for tests.
class NullAudio final : public Audio {
 public:
  void Play(std::string_view clipName, float volume = 1) override;
  void PlayLetter(int index, float volume = 1) override;
  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  bool IsEnabled() const override { return enabled_; }
  void SetMusicEnabled(bool enabled) override { musicEnabled_ = enabled; }
  bool IsMusicEnabled() const override { return musicEnabled_; }

  // Clips requested while enabled, aliases resolved; a letter blip counts as "letter".
  std::size_t PlayCount() const { return playCount_; }
  const std::string& LastClip() const { return lastClip_; }
  int LastLetterIndex() const { return lastLetterIndex_; }

 private:
  bool enabled_ = true;
  bool musicEnabled_ = true;
  std::size_t playCount_ = 0;
  std::string lastClip_;
  int lastLetterIndex_ = -1;
};

}  // namespace Lumora
