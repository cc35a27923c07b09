#include "screens/screen_controller.h"

#include "engine/engine.h"
#include "screens/screen_fader.h"
#include "screens/screen_lifecycle.h"

namespace Lumora {

void ScreenController::Awake() { ScreenLifecycle::OnControllerCreated(); }
void ScreenController::Start() { ScreenLifecycle::OnScreenStarted(); }
void ScreenController::OnApplicationPause(bool paused) { ScreenLifecycle::OnAppPaused(paused); }

void ScreenController::Update() {
  if (ScreenFader::IsFading(engine())) return;
  const Input& input = engine().input();
  if (input.BackPressed()) {
    if (onBack) onBack();
    return;
  }
  if (onKeys) onKeys(input);
}

}  // namespace Lumora
