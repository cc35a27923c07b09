#pragma once
// One input event, from the window or from a test script, in screen pixels of the
// logical resolution (origin top-left).
#include <variant>

namespace Lumora {

// BackTab is Tab pressed with Shift; Digit1..Digit9 are the number keys (row or keypad).
enum class Key {
  Other,
  Escape,
  Backspace,
  Enter,
  Space,
  Left,
  Right,
  Up,
  Down,
  Tab,
  BackTab,
  PageUp,
  PageDown,
  Home,
  End,
  Digit1,
  Digit2,
  Digit3,
  Digit4,
  Digit5,
  Digit6,
  Digit7,
  Digit8,
  Digit9,
  F2
};

struct PointerDown {
  float x, y;
};
struct PointerMove {
  float x, y;
};
struct PointerUp {
  float x, y;
};
// The press ended without a release: the system took the touch (an incoming call, its own
// gesture). What the press was doing is dropped, not completed.
struct PointerCancel {};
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

using InputEvent = std::variant<PointerDown, PointerMove, PointerUp, PointerCancel, PointerWheel, KeyDown, AppPaused,
                                AppResumed, QuitRequested>;

}  // namespace Lumora
