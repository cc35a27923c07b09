#pragma once
// One input event, from the window or from a test script, in screen pixels of the
// logical resolution (origin top-left).
#include <variant>

namespace Lumora {

enum class Key { Other, Escape, Backspace, Enter, Space, Left, Right, Up, Down, Tab, PageUp, PageDown, Home, End, F2 };

struct PointerDown {
  float x, y;
};
struct PointerMove {
  float x, y;
};
struct PointerUp {
  float x, y;
};
// The mouse wheel turned; positive `dy` is away from the player (scroll up), in notches.
struct PointerWheel {
  float dy;
};
// A key press; `letter` is the lower-case letter a–z typed, or 0.
struct KeyDown {
  Key key = Key::Other;
  char letter = 0;
};
struct AppPaused {};
struct AppResumed {};
struct QuitRequested {};

using InputEvent =
    std::variant<PointerDown, PointerMove, PointerUp, PointerWheel, KeyDown, AppPaused, AppResumed, QuitRequested>;

}  // namespace Lumora
