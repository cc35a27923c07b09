#pragma once
// Small builders for screen content: the canvas, panels, labels and buttons.
// Positions and sizes are in canvas pixels (origin lower-left of the 480×800 screen).
#include <functional>
#include <string>

#include "engine/math_types.h"

namespace Lumora {

class Engine;
class GameObject;
class TextLabel;
class ShapePainter;

namespace UiBuilder {

inline constexpr float kScreenWidth = 480;
inline constexpr float kScreenHeight = 800;
inline constexpr Vec2 kHeaderTitleCentre{240, 777};
inline constexpr Vec2 kHeaderSubtitleCentre{240, 747};
inline constexpr Vec2 kHeaderBackButton{42, 766};
inline constexpr float kRoundButtonSize = 56;
// The smallest text the game draws: 12 CSS pixels on the narrowest phone it is laid out for
// (360 CSS pixels across its 480), the least phones' guidelines allow.
inline constexpr float kSmallestText = 16;

// The root whose children work in canvas pixels (see Camera: 10 world units high).
GameObject* MakeCanvas(Engine& engine);
// A rounded panel centred at `centre`.
GameObject* MakePanel(GameObject* parent, const std::string& name, Vec2 centre, Vec2 size, Color color,
                      float cornerRadius);
GameObject* MakeCircle(GameObject* parent, const std::string& name, Vec2 centre, float radius, Color color);
TextLabel* MakeLabel(GameObject* parent, const std::string& name, const std::string& text, Vec2 centre, Vec2 size,
                     float fontSize, Color color, bool bold = true);
// Whether a button plays the button sound itself, or leaves it to its action (the wheel's
// shuffle plays it, and the sound switch must play it after switching).
enum class ClickSound { Play, LeftToAction };

// The colour of a caption on a face of this colour: white, or the ink where white would not read.
Color CaptionOn(Color face);
// A pill button with a soft shadow; its caption takes CaptionOn(color).
GameObject* MakeButton(GameObject* parent, const std::string& name, const std::string& text, Vec2 centre, Vec2 size,
                       Color color, std::function<void()> onClick, ClickSound sound = ClickSound::Play);
// A round orange button with a code-drawn icon (Icons::Back, Icons::Shuffle).
GameObject* MakeIconButton(GameObject* parent, const std::string& name, Vec2 centre, float size,
                           void (*icon)(ShapePainter&, float), std::function<void()> onClick,
                           ClickSound sound = ClickSound::Play);
// Replaces an icon button's picture.
void SetIcon(GameObject* button, float size, void (*icon)(ShapePainter&, float));
// A screen's top bar: back button, title and a smaller line under it.
void MakeHeader(GameObject* canvas, const std::string& title, const std::string& subtitle,
                std::function<void()> onBack);
// A full-screen background, a soft vertical gradient.
void MakeBackground(GameObject* canvas);

}  // namespace UiBuilder
}  // namespace Lumora
