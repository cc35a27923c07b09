#pragma once
// The game's sound calls. The app connects them to the audio backend; with nothing
// connected (tests, no device) they are silent. Tests may connect a recorder.
#include <functional>
#include <string>
#include <string_view>

namespace Lumora {

class Sound {
 public:
  // Receives (clip name, volume 0..1, pitch step in semitones).
  using Player = std::function<void(std::string_view clip, float volume, int semitones)>;
  static void SetPlayer(Player player);
  static void SetEnabled(bool enabled);
  static bool IsEnabled();

  static void Play(std::string_view clip, float volume = 1.f);
  // The button sound ("Default").
  static void PlayButton();
  // A wheel letter touched; the pitch rises with the letter's place in the word.
  static void PlayLetter(int indexInWord);
};

}  // namespace Lumora
