#pragma once
// The desktop window's size and full screen, kept with the saved data from one run to the
// next. Nothing is written for a player who left the window as it opened, so that a default
// size never outlives a move to a larger screen.
#include "platform/desktop/sdl_window.h"

namespace Lumora {

WindowPlacement RememberedWindow();
// Keeps `now` when it differs from how the window `opened`.
void RememberWindow(const WindowPlacement& opened, const WindowPlacement& now);

}  // namespace Lumora
