#pragma once
// The game's sound calls, played through the service context's audio; silent when the run
// has none (tests without a fake, machines without a device).
#include <string_view>

namespace Lumora {

class Sound {
 public:
  // The player's sound switch; while off nothing is played.
  static void SetEnabled(bool enabled);
  static bool IsEnabled();
  // The background music, switched apart from the sounds.
  static void SetMusicEnabled(bool enabled);
  static bool IsMusicEnabled();

  static void Play(std::string_view clip, float volume = 1.f);
  // The button sound ("Default").
  static void PlayButton();
  // A wheel letter touched; the pitch rises with the letter's place in the word.
  static void PlayLetter(int indexInWord);
};

}  // namespace Lumora
