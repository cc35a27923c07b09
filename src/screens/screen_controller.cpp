/*
 * Ties a screen's controller to the shared lifecycle steps, and lets keys and back presses through
 * only while no fade is running.
 */
#include "screens/screen_controller.h"

#include "engine/engine.h"
#include "screens/screen_fader.h"
#include "screens/screen_lifecycle.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_layer.h"

namespace Lumora {

void ScreenController::Awake() { ScreenLifecycle::OnControllerCreated(); }
void ScreenController::Start() {
  ScreenLifecycle::OnScreenStarted();
  // The dialogs' controller routes the keys: the back key and the focus ring first, then these.
  if (DialogController* dialogs = DialogController::instance)
    dialogs->onScreenKeys = [this](const Input& input) {
      // The fade is checked at each call, not once at the start. A screen that sets no onKeys
      // ignores its keys.
      if (onKeys && !ScreenFader::IsFading(engine())) onKeys(input);
    };
}
void ScreenController::OnApplicationPause(bool paused) { ScreenLifecycle::OnAppPaused(paused); }

DialogController* MakeScreenDialogs(GameObject* canvas, std::function<void()> onBack) {
  Engine& engine = canvas->engine();
  // The engine is held by reference, so it must outlive the dialog layer.
  return DialogLayer::Create(canvas, [&engine, back = std::move(onBack)] {
    if (back && !ScreenFader::IsFading(engine)) back();
  });
}

}  // namespace Lumora
