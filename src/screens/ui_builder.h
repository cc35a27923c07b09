#pragma once
// Small builders for screen content: the canvas, panels, labels and buttons.
// Positions and sizes are in canvas pixels (origin lower-left of the 480×800 screen).
#include <functional>
#include <string>

#include "platform/math_types.h"

namespace Lumora {

class Engine;
class GameObject;
class TextLabel;

namespace UiBuilder {

inline constexpr float kScreenWidth = 480;
inline constexpr float kScreenHeight = 800;

// The root whose children work in canvas pixels (see Camera: 10 world units high).
GameObject* MakeCanvas(Engine& engine);
// A rounded panel centred at `centre`.
GameObject* MakePanel(GameObject* parent, const std::string& name, Vec2 centre, Vec2 size, Color color,
                      float cornerRadius);
GameObject* MakeCircle(GameObject* parent, const std::string& name, Vec2 centre, float radius, Color color);
TextLabel* MakeLabel(GameObject* parent, const std::string& name, const std::string& text, Vec2 centre, Vec2 size,
                     float fontSize, Color color, bool bold = true);
// A pill button with a soft shadow; plays the button sound when clicked.
GameObject* MakeButton(GameObject* parent, const std::string& name, const std::string& text, Vec2 centre, Vec2 size,
                       Color color, std::function<void()> onClick);
// A full-screen background with a soft glow behind the top half.
void MakeBackground(GameObject* canvas);

}  // namespace UiBuilder
}  // namespace Lumora
