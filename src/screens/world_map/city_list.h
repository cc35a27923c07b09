#pragma once
// The world map as a list: six worlds of five cities, each city done, current or locked at a
// glance with the player's progress in it. The mouse wheel scrolls; Up/Down, Page Up/Down,
// Home and End move the keyboard's focus and Enter opens the city.
#include <functional>

namespace Lumora {

class Engine;
class GameObject;
class Input;
class Toast;

namespace CityList {
inline constexpr const char* kRootName = "CityList";
inline constexpr const char* kFocusName = "Focus";

struct View {
  GameObject* root = nullptr;
  std::function<void(const Input&)> onKeys;
};
// Builds the list on the canvas, below the header.
View Make(Engine& engine, GameObject* canvas, Toast* toast);
}  // namespace CityList

}  // namespace Lumora
