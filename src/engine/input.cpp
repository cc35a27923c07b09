#include "engine/input.h"

#include <algorithm>

#include "engine/overloaded.h"

namespace Lumora {

std::vector<InputEvent> Input::BeginFrame() {
  std::vector<InputEvent> appEvents;
  pressed_ = released_ = cancelled_ = false;
  wheel_ = 0;
  keys_.clear();
  taken_.clear();
  while (!queue_.empty()) {
    const InputEvent event = queue_.front();
    // A new press after this frame's release waits for the next frame, so the release
    // (and the word it submits) is seen before the next swipe starts.
    if (released_ && std::holds_alternative<PointerDown>(event)) break;
    queue_.pop_front();
    taken_.push_back(event);
    std::visit(Overloaded{
                   [&](const PointerDown& e) {
                     position_ = {e.x, e.y};
                     if (!down_) pressed_ = true;
                     down_ = true;
                   },
                   [&](const PointerMove& e) {
                     position_ = {e.x, e.y};
                   },
                   [&](const PointerUp& e) {
                     position_ = {e.x, e.y};
                     if (down_) released_ = true;
                     down_ = false;
                   },
                   [&](const PointerCancel&) {
                     if (down_) released_ = cancelled_ = true;
                     down_ = false;
                   },
                   [&](const PointerWheel& e) { wheel_ += e.dy; },
                   [&](const KeyDown& e) { keys_.push_back(e); },
                   [&](const auto&) { appEvents.push_back(event); },
               },
               event);
  }
  // A press and release inside one frame still counts as held for that frame.
  held_ = down_ || (pressed_ && released_);
  return appEvents;
}

bool Input::KeyPressed(Key key) const {
  return std::any_of(keys_.begin(), keys_.end(), [key](const KeyDown& k) { return k.key == key; });
}

}  // namespace Lumora
