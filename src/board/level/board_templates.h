#pragma once
// The looks of the board's pieces: the cell and row templates the screen hands to
// MonoUtils, and the "already found" banner.
#include <string>

#include "engine/math_types.h"
#include "ui/palette.h"

namespace Lumora {

class GameObject;

// Proportions of the board and the banner's colours; the tiles' colours are the look's
// (Themes::Current()).
struct BoardLook {
  static constexpr Color BANNER_FACE = Palette::kInkVeil;
  static constexpr Color BANNER_TEXT = Palette::kCream;

  static constexpr float CORNER_COEF = 0.18f;  // corner radius / cell side
  static constexpr float SHADOW_COEF = 0.07f;  // shadow depth below the face / cell side

  // The banner shown when an answer is spelled again.
  static constexpr float BANNER_WIDTH = 180.f;
  static constexpr float BANNER_HEIGHT = 44.f;
  static constexpr float BANNER_FONT_SIZE = 24.f;
  static constexpr float BANNER_SECONDS = 1.1f;
  static constexpr float BANNER_POP_END = 0.15f;    // normalized time the pop-in takes
  static constexpr float BANNER_FADE_START = 0.7f;  // normalized time the fade-out starts
  static constexpr float BANNER_START_SCALE = 0.6f;
  static constexpr float BANNER_OVERSHOOT = 1.1f;
};

namespace BoardTemplates {

// A hidden cell: empty background, a hidden revealed background, and the two letter
// labels (the rich one is kept inactive so a letter in flight is not already shown in
// the cell). Sized later by Cell::Resize.
GameObject* MakeCell(GameObject* parent);

// An empty row carrying a LineWord, anchored at its lower-left corner.
GameObject* MakeLineWord(GameObject* parent);

// The "Already found" banner: an Animator with the states "Idle" and
// "WordAlreadyFound" (pop in, hold, fade out, back to idle), centred at `centre`.
GameObject* MakeWordAlreadyFoundBanner(GameObject* parent, Vec3 centre);
// A banner of the same look with its own text and state (pops in, holds, fades out when
// the Animator plays `stateName`).
GameObject* MakeNoticeBanner(GameObject* parent, Vec3 centre, const std::string& name, const std::string& text,
                             const std::string& stateName);

}  // namespace BoardTemplates
}  // namespace Lumora
