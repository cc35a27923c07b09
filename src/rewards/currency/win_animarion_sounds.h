#pragma once
// The reward panel's wobble sound, played by an event of the panel's appear animation.
#include <string>

#include "engine/component.h"

namespace Lumora {

class WinAnimarionSounds : public Component {
 public:
  static constexpr char WOBBLE_SOUND[] = "wobble";

  float Thisaudiosource = 1.f;  // the panel's sound source: the volume it plays at
  std::string WobbleClip = WOBBLE_SOUND;

  void PlayWobbleSound();
};

}  // namespace Lumora
