#pragma once
// The level-complete state: the board dims, a card says what was won and where the journey
// goes next, and Next travels on. While it shows, it is the only thing that takes input.
#include <functional>

namespace Lumora {

class GameObject;
struct WinSummary;

namespace LevelCompletePanel {
inline constexpr const char* kObjectName = "LevelComplete";
inline constexpr const char* kNextButtonName = "NextButton";
// Builds the panel (hidden) under the canvas.
GameObject* Create(GameObject* canvas, std::function<void()> onNext);
// Shows it with a pop-in; the end of a city gets its own announcement and fanfare.
void Show(GameObject* panel, const WinSummary& summary);
}  // namespace LevelCompletePanel

}  // namespace Lumora
