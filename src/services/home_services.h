#pragma once
// What the online services put on the home screen: the information button and panel, the
// rate button, and the update manager with its compulsory-update panel.
namespace Lumora {

class DialogController;
class GameObject;

namespace HomeServices {
inline constexpr const char* kInfoButton = "InfoButton";
inline constexpr const char* kRateButton = "RateButton";
void Add(GameObject* canvas, DialogController& dialogs);
}  // namespace HomeServices

}  // namespace Lumora
