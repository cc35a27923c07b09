#pragma once
// Paused means paused: while the pause menu is up, time stands still for everything on the game
// screen but its dialogs (the board's tweens, the hint bulb's hop, the balloon, the wheel, the
// letters and rubies in flight), and all of it goes on where it stood when the menu goes.
#include "engine/component.h"

namespace Lumora {

class DialogController;

class PauseHold : public Component {
 public:
  DialogController* dialogs = nullptr;  // the screen's; its own object is never held

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void HoldScreen(bool held);
  bool held_ = false;
};

}  // namespace Lumora
