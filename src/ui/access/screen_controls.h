#pragma once
// The controls a player can press on the screen now (the top dialog's, or the screen's when no
// dialog is up), named for a screen reader: the browser mirrors them as real buttons, and a
// press of one is a tap on the control through the game's own input.
#include <string>
#include <vector>

#include "engine/math_types.h"

namespace Lumora {

class Engine;
class GameObject;

struct ScreenControl {
  std::string id;     // stable while the control stays: its object's name, numbered when repeated
  std::string label;  // its text, else its name in words ("HintButton" -> "Hint"); a switch adds ", on" or ", off"
  Vec2 centre;        // screen pixels
};

namespace ScreenControls {
// Top to bottom, then left to right, as a sighted player reads the screen.
std::vector<ScreenControl> Current(const Engine& engine);
// Taps the control `id` (a press and a release at its centre, taken in next frame); false when no
// such control is on screen.
bool Press(Engine& engine, const std::string& id);
// The list as JSON, [{"id": ..., "label": ...}], for the page's mirror.
std::string ToJson(const std::vector<ScreenControl>& controls);
// "HintButton" -> "Hint", "NoThanksButton" -> "No thanks", "SoundToggle" -> "Sound".
std::string LabelFromName(const std::string& name);
// What a control is called: its spoken name when it has one, else its caption, else its name
// in words (a switch's state is not part of it).
std::string NameOf(const GameObject& control);
}  // namespace ScreenControls

}  // namespace Lumora
