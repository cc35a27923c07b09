#include "ui/dialog_overlay.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/widgets.h"
#include "ui/dialog_controller.h"

namespace Lumora {

void DialogOverlay::Awake() {
  overlay = gameObject().GetComponent<Image>();
  SetShown(false);
}

void DialogOverlay::Start() {
  sceneLoaded_ = engine().onSceneLoaded.Subscribe([this](std::string_view) { OnSceneLoaded(); });
  controller_ = DialogController::instance;
  if (!controller_) return;
  opened_ = controller_->onDialogsOpened.Subscribe([this] { SetShown(true); });
  closed_ = controller_->onDialogsClosed.Subscribe([this] { SetShown(false); });
  SetShown(controller_->IsDialogShowing());  // a dialog opened before this first frame
}

void DialogOverlay::OnSceneLoaded() { SetShown(false); }

void DialogOverlay::OnDestroy() {
  engine().onSceneLoaded.Unsubscribe(sceneLoaded_);
  // The controller may be going in the same frame; it is only reached while it is still the
  // screen's one.
  if (controller_ && controller_ == DialogController::instance) {
    controller_->onDialogsOpened.Unsubscribe(opened_);
    controller_->onDialogsClosed.Unsubscribe(closed_);
  }
  controller_ = nullptr;
}

void DialogOverlay::SetShown(bool shown) {
  if (overlay) overlay->SetEnabled(shown);
}

}  // namespace Lumora
