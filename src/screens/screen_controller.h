#pragma once
// What every screen's controller does: stores are encrypted from the moment it exists, saved
// data is flushed when it starts and when the app goes to the background, and the keys a
// screen answers are heard only while it is settled (not fading, no dialog up). The back key
// goes through the screen's dialogs: the top dialog first, then the screen's own way back.
#include <functional>

#include "engine/component.h"

namespace Lumora {

class DialogController;
class GameObject;
class Input;

class ScreenController : public Component {
 public:
  // Keys other than back, for screens a keyboard can drive.
  std::function<void(const Input&)> onKeys;

 protected:
  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
};

// The screen's dialog layer, built after the screen's content; `onBack` runs when the back key
// finds no dialog up and the screen is not changing.
DialogController* MakeScreenDialogs(GameObject* canvas, std::function<void()> onBack);

}  // namespace Lumora
