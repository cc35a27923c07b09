#include "screens/screen_controller.h"

#include "engine/engine.h"
#include "screens/screen_fader.h"
#include "screens/screen_lifecycle.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_layer.h"

namespace Lumora {

void ScreenController::Awake() { ScreenLifecycle::OnControllerCreated(); }
void ScreenController::Start() { ScreenLifecycle::OnScreenStarted(); }
void ScreenController::OnApplicationPause(bool paused) { ScreenLifecycle::OnAppPaused(paused); }

void ScreenController::Update() {
  if (ScreenFader::IsFading(engine())) return;
  if (DialogController::instance && DialogController::instance->IsDialogShowing()) return;
  const Input& input = engine().input();
  if (!input.BackPressed() && onKeys) onKeys(input);
}

DialogController* MakeScreenDialogs(GameObject* canvas, std::function<void()> onBack) {
  Engine& engine = canvas->engine();
  return DialogLayer::Create(canvas, [&engine, back = std::move(onBack)] {
    if (back && !ScreenFader::IsFading(engine)) back();
  });
}

}  // namespace Lumora
