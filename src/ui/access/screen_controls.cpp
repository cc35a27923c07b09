/*
 * Lists the pressable controls by walking the live object tree, and presses one by feeding a tap
 * to the input queue. Current collects the enabled buttons, drops those off screen, names and
 * numbers the rest, and sorts them into reading order. Nothing is kept between calls, so Press
 * builds the list anew and finds the control where it stands at that moment.
 */
#include "ui/access/screen_controls.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input_event.h"
#include "engine/widgets.h"
#include "ui/access/spoken_name.h"
#include "ui/toggle.h"

namespace Lumora::ScreenControls {
namespace {

// The first text on the control or under it: a button's own caption.
const TextLabel* Caption(const GameObject& object) {
  if (!object.ActiveInHierarchy()) return nullptr;
  if (const auto* label = object.GetComponent<TextLabel>(); label && !label->text.empty()) return label;
  // Depth first, so a nested caption under the first child wins over one on the second child.
  for (const GameObject* child : object.children())
    if (const TextLabel* label = Caption(*child)) return label;
  return nullptr;
}

Vec2 ScreenCentre(const GameObject& object) {
  const Vec2 min = object.RectMin();
  return object.engine().camera().WorldToScreen(
      object.TransformPoint({min.x + object.size.x / 2, min.y + object.size.y / 2, 0}));
}

bool OnScreen(const Engine& engine, Vec2 point) {
  return point.x >= 0 && point.y >= 0 && point.x <= static_cast<float>(engine.camera().screenWidth()) &&
         point.y <= static_cast<float>(engine.camera().screenHeight());
}

// An inactive or destroyed object hides everything under it. A button counts only when a click
// would do something: enabled, interactable, with a handler, and open to the pointer.
void Collect(const GameObject& object, std::vector<const GameObject*>& out) {
  if (!object.activeSelf() || object.IsDestroyed()) return;
  if (const auto* button = object.GetComponent<Button>();
      button && button->enabled() && button->interactable && button->onClick && PointerAllowed(object))
    out.push_back(&object);
  for (const GameObject* child : object.children()) Collect(*child, out);
}

}  // namespace

// Removes at most one suffix, then splits at underscores and where a capital follows a small
// letter: "HUD_scoreBtn" becomes "Hud score". A run of capitals stays one word.
std::string LabelFromName(const std::string& name) {
  std::string base = name;
  for (const char* suffix : {"Button", "Btn", "Toggle", "Slider"})
    if (base.size() > std::string_view(suffix).size() && base.ends_with(suffix)) {
      base.resize(base.size() - std::string_view(suffix).size());
      break;
    }
  std::string out;
  for (size_t i = 0; i < base.size(); ++i) {
    const char c = base[i];
    if (c == '_') {
      out += ' ';
      continue;
    }
    if (i > 0 && std::isupper(static_cast<unsigned char>(c)) && std::islower(static_cast<unsigned char>(base[i - 1])))
      out += ' ';
    out += out.empty() ? c : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  // For names that start with a small letter: "playButton" becomes "Play".
  if (!out.empty()) out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
  return out;
}

std::string NameOf(const GameObject& control) {
  // A SpokenName may hold only a slider's value; with no name function the caption is used.
  if (const SpokenName* spoken = control.GetComponent<SpokenName>(); spoken && spoken->name) return spoken->name();
  if (const TextLabel* caption = Caption(control)) return caption->text;
  return LabelFromName(control.name);
}

std::vector<ScreenControl> Current(const Engine& engine) {
  std::vector<const GameObject*> objects;
  for (const GameObject* root : engine.Roots()) Collect(*root, objects);
  std::vector<ScreenControl> controls;
  std::map<std::string, int> seen;
  for (const GameObject* object : objects) {
    const Vec2 centre = ScreenCentre(*object);
    if (!OnScreen(engine, centre)) continue;
    std::string label = NameOf(*object);
    if (const auto* toggle = object->GetComponent<Toggle>()) label += toggle->isOn() ? ", on" : ", off";
    // Numbers follow the tree order, not the sorted one, and off-screen controls take none: the
    // second "RowButton" on screen becomes "RowButton#2".
    const int n = ++seen[object->name];
    controls.push_back({n == 1 ? object->name : object->name + "#" + std::to_string(n), label, centre});
  }
  // Controls a few pixels apart in height stand in one row, read left to right.
  constexpr float kRowTolerance = 12;
  // Two passes, because a single comparison with a tolerance would not be a consistent ordering
  // and std::stable_sort requires one.
  std::stable_sort(controls.begin(), controls.end(),
                   [](const ScreenControl& a, const ScreenControl& b) { return a.centre.y < b.centre.y; });
  // Each control is measured against the first of its row, not its neighbour: heights 100, 108 and
  // 116 give a row of two and a new row at 116.
  for (auto row = controls.begin(); row != controls.end();) {
    auto end = row;
    while (end != controls.end() && end->centre.y - row->centre.y <= kRowTolerance) ++end;
    std::stable_sort(row, end, [](const ScreenControl& a, const ScreenControl& b) { return a.centre.x < b.centre.x; });
    row = end;
  }
  return controls;
}

bool Press(Engine& engine, const std::string& id) {
  for (const ScreenControl& control : Current(engine)) {
    if (control.id != id) continue;
    // The press must be queued before the release for the pair to make a tap.
    engine.input().Push(PointerDown{control.centre.x, control.centre.y});
    engine.input().Push(PointerUp{control.centre.x, control.centre.y});
    return true;
  }
  return false;
}

std::string ToJson(const std::vector<ScreenControl>& controls) {
  nlohmann::json list = nlohmann::json::array();
  for (const ScreenControl& control : controls) list.push_back({{"id", control.id}, {"label", control.label}});
  return list.dump();
}

}  // namespace Lumora::ScreenControls
