#pragma once
// A look for the puzzle: the screen's background, the board's tiles and the letter wheel, and
// how every text is drawn. The one place these come from (Themes::Current()); dialogs and
// buttons keep the palette's colours.
#include <string_view>

#include "engine/math_types.h"

namespace Lumora {

struct Theme {
  std::string_view id;    // stored; never renamed
  std::string_view name;  // shown to the player

  // The background gradient, top to bottom.
  Color backgroundTop;
  Color backgroundBottom;

  // A board tile: hidden, then revealed with its letter.
  Color cellFace;
  Color cellShadow;
  Color revealedFace;
  Color revealedShadow;
  Color letter;

  // The wheel: its disc and rim, the letters, a selected letter's circle and text, the swipe line.
  Color disc;
  Color discRim;
  Color wheelLetter;
  Color highlight;
  Color selectedLetter;
  Color line;

  // Every text of every screen drawn black on a white plate or white on a black one, whatever
  // lies behind it (21:1): the high-contrast look's way with words.
  bool textOnPlates = false;
};

}  // namespace Lumora
