#pragma once
// What every screen's controller does: stores are encrypted from the moment it exists, saved
// data is flushed when it starts and when the app goes to the background, and the back key
// runs the screen's own way back. While the screen is still fading nothing is answered.
#include <functional>

#include "engine/component.h"

namespace Lumora {

class Input;

class ScreenController : public Component {
 public:
  std::function<void()> onBack;
  // Keys other than back, for screens a keyboard can drive.
  std::function<void(const Input&)> onKeys;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
};

}  // namespace Lumora
