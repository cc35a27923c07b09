#pragma once
// A small picture of a look: its background, a found word and a hidden one on the board, and
// the wheel with a word being spelled. The shop shows it before the player buys.
#include <string>

#include "engine/math_types.h"

namespace Lumora {

class GameObject;
struct Theme;

namespace ThemePreview {
// A `size` picture centred at `centre` under `parent`, painted in `theme`.
GameObject* Make(GameObject* parent, const std::string& name, Vec2 centre, Vec2 size, const Theme& theme);
}  // namespace ThemePreview

}  // namespace Lumora
