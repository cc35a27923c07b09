#pragma once
// What the online services put on the home screen: the information button and panel, the
// rate button, and the update manager with its compulsory-update panel. `Add` places all
// three the way the title screen has them; a screen laid out otherwise can place each itself.
#include "engine/math_types.h"

namespace Lumora {

class DialogController;
class GameObject;

namespace HomeServices {
inline constexpr const char* kInfoButton = "InfoButton";
inline constexpr const char* kRateButton = "RateButton";

void Add(GameObject* canvas, DialogController& dialogs);
// An "i" button that opens the information panel (version, privacy policy, and rate us when
// the settings name a store page).
GameObject* AddInformationButton(GameObject* parent, Vec2 centre, DialogController& dialogs);
// A star button that asks for a rating (ShowRateDialog on `parent`); hidden without a store page.
GameObject* AddRateButton(GameObject* parent, Vec2 centre);
}  // namespace HomeServices

}  // namespace Lumora
