#pragma once
// Draws the eye to the hint button after a while without touches: the button's blink
// animation runs once the pointer has been left alone for BLINK_AFTER seconds, and stops (the
// image back in its place) at the next press, hold or release anywhere.
#include "engine/component.h"

namespace Lumora {

class Animator;
class GameObject;

class HintBlinker : public Component {
 public:
  static constexpr float BLINK_AFTER = 8.5f;

  Animator* _thisAnimator = nullptr;  // the button's blink (found on the button when not set)
  GameObject* _thisImage = nullptr;   // the button's face, resting at (0, 0, 0) inside the button
  float _untochedTime = 0;            // seconds since the last pointer activity

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace Lumora
