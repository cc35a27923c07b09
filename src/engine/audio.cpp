/*
 * Records sound requests instead of playing them; while disabled, the count, last clip and last
 * letter index stay unchanged.
 */
#include "engine/audio.h"

namespace Lumora {

void NullAudio::Play(std::string_view clipName, float) {
  if (!enabled_) return;
  ++playCount_;
  lastClip_ = std::string(AudioClip::Resolve(clipName));
}

void NullAudio::PlayLetter(int index, float volume) {
  if (!enabled_) return;
  Play(AudioClip::kLetter, volume);
  lastLetterIndex_ = index;
}

}  // namespace Lumora
