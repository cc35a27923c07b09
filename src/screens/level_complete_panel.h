#pragma once
// The level-complete state: the board dims, a card says the level is done, and Next
// travels on. While it shows, it is the only thing that takes input.
#include <functional>
#include <string>

namespace Lumora {

class GameObject;

namespace LevelCompletePanel {
inline constexpr const char* kObjectName = "LevelComplete";
inline constexpr const char* kNextButtonName = "NextButton";
// Builds the panel (hidden) under the canvas.
GameObject* Create(GameObject* canvas, std::function<void()> onNext);
// Shows it with a pop-in, with what was finished.
void Show(GameObject* panel, const std::string& title, const std::string& detail);
}  // namespace LevelCompletePanel

}  // namespace Lumora
