#include "screens/pause_hold.h"

#include "engine/game_object.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_type.h"

namespace Lumora {

void PauseHold::Update() {
  const bool paused = dialogs && dialogs->IsDialogShowing(DialogType::Pause);
  // Applied every frame of the pause, so that nothing put on the screen meanwhile runs either.
  if (paused || held_) HoldScreen(paused);
}

void PauseHold::OnDestroy() { HoldScreen(false); }

void PauseHold::HoldScreen(bool held) {
  held_ = held;
  const GameObject* dialogLayer = dialogs ? &dialogs->gameObject() : nullptr;
  for (GameObject* child : gameObject().children())
    if (child != dialogLayer) child->HoldTime(held);
}

}  // namespace Lumora
