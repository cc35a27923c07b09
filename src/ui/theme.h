#pragma once
// A look for the puzzle: the screen's background, the board's tiles and the letter wheel. The
// one place these colours come from (Themes::Current()); dialogs and buttons keep the palette.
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
};

}  // namespace Lumora
