#pragma once
// The dialogs of a screen: one object, drawn over everything else on the screen's canvas,
// holding the screen's DialogController, the dimming overlay, the screen's JobWorker and,
// while they are open, the dialogs. Build it last, after the screen's own content.
#include <functional>

namespace Lumora {

class DialogController;
class GameObject;

namespace DialogLayer {
inline constexpr const char* kObjectName = "Dialogs";
inline constexpr const char* kOverlayName = "DialogOverlay";
// With the templates every screen has: YesNo, Ok, QuitGame and HowtoPlay. `onBackKey` is
// what the back key does on this screen when no dialog is up.
DialogController* Create(GameObject* canvas, std::function<void()> onBackKey);
}  // namespace DialogLayer

}  // namespace Lumora
