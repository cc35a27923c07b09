#pragma once
// The record of play, from home: what the player has done, read from the store when shown.
#include <string>
#include <utility>
#include <vector>

namespace Lumora {

class Dialog;
class GameObject;

namespace StatisticsDialog {
inline constexpr char kObjectName[] = "StatisticsDialog";

// The rows shown, label and value ("Time played", "1 h 05 min"), in order.
std::vector<std::pair<std::string, std::string>> Rows();
// "45 s", "12 min", "3 h 07 min".
std::string PlayTimeText(int seconds);

// The template of the Statistics dialog slot.
Dialog* Make(GameObject* parent);
}  // namespace StatisticsDialog

}  // namespace Lumora
