#pragma once
// A line of text at the foot of a screen that answers a tap on something locked ("Finish
// Manila to open Mumbai"): it fades in, stays a moment and fades out.
#include <string>

#include "engine/math_types.h"

namespace Lumora {

class GameObject;

namespace NoticeLine {
inline constexpr const char* kObjectName = "Notice";
inline constexpr float kShowSeconds = 2.2f;
GameObject* Create(GameObject* canvas, Vec2 centre);
// Shows the text on the screen's notice line (if it has one); a new text replaces the old.
void Say(GameObject* canvas, const std::string& text);
}  // namespace NoticeLine

}  // namespace Lumora
