/*
 * Turns key names into key presses and back, lays out drags as events stamped with frames, and
 * feeds queued events to the input once their frame comes. Feeding looks only at the front of the
 * queue, so events arrive on time only if added in frame order. Both name lookups read one table
 * from the top.
 */
#include "engine/recorded_input.h"

#include <array>
#include <utility>

#include "engine/input.h"

namespace Lumora {
namespace {
struct KeyName {
  std::string_view name;
  Key key;
};
// The first name of a key is the one written; the others are read as the same key.
constexpr std::array<KeyName, 26> kKeyNames = {{
    {"Escape", Key::Escape},
    {"AC Back", Key::Escape},
    {"Backspace", Key::Backspace},
    {"Return", Key::Enter},
    {"Keypad Enter", Key::Enter},
    {"Space", Key::Space},
    {"Left", Key::Left},
    {"Right", Key::Right},
    {"Up", Key::Up},
    {"Down", Key::Down},
    {"Tab", Key::Tab},
    {"Shift+Tab", Key::BackTab},
    {"PageUp", Key::PageUp},
    {"PageDown", Key::PageDown},
    {"Home", Key::Home},
    {"End", Key::End},
    {"F2", Key::F2},
    {"1", Key::Digit1},
    {"2", Key::Digit2},
    {"3", Key::Digit3},
    {"4", Key::Digit4},
    {"5", Key::Digit5},
    {"6", Key::Digit6},
    {"7", Key::Digit7},
    {"8", Key::Digit8},
    {"9", Key::Digit9},
}};
}  // namespace

void InputScript::FeedDue(long frame, Input& input) {
  // An event for frame 3 queued behind one for frame 5 goes in at frame 5, after it.
  while (!pending_.empty() && pending_.front().frame <= frame) {
    input.Push(pending_.front().event);
    pending_.pop_front();
  }
}

std::optional<long> InputScript::LastFrame() const {
  if (pending_.empty()) return std::nullopt;
  return pending_.back().frame;
}

std::string_view KeyNames::Name(Key key) {
  for (const KeyName& k : kKeyNames)
    if (k.key == key) return k.name;
  return {};
}

std::optional<KeyDown> KeyNames::Named(std::string_view name) {
  for (const KeyName& k : kKeyNames)
    if (k.name == name) return KeyDown{k.key, 0};
  // Single capitals only: "A" gives the letter 'a' with Key::Other, while "a" gives none.
  if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
    return KeyDown{Key::Other, static_cast<char>(name[0] - 'A' + 'a')};
  return std::nullopt;
}

std::vector<RecordedInput> RecordedDrag(const std::vector<Vec2>& points, long firstFrame, int framesPerMove,
                                        bool lift) {
  std::vector<RecordedInput> drag;
  if (points.empty()) return drag;
  long frame = firstFrame;
  drag.push_back({frame++, PointerDown{points.front().x, points.front().y}});
  for (size_t i = 1; i < points.size(); ++i) {
    const Vec2 from = points[i - 1], to = points[i];
    for (int f = 1; f <= framesPerMove; ++f) {
      // From x = 10 to 20 over 4 frames the moves land on 12.5, 15, 17.5 and 20. With
      // framesPerMove 0 the loop is skipped, so nothing divides by zero.
      const Vec2 p = from + (to - from) * (static_cast<float>(f) / static_cast<float>(framesPerMove));
      drag.push_back({frame++, PointerMove{p.x, p.y}});
    }
  }
  // The frame is already one past the last event: two points from frame 0 with 4 frames per move
  // press at 0, move at 1 to 4 and lift at 5.
  if (lift) drag.push_back({frame, PointerUp{points.back().x, points.back().y}});
  return drag;
}

}  // namespace Lumora
