#pragma once
// Where the game screen's pieces sit, in canvas pixels of the 480×800 screen.
#include "engine/math_types.h"

namespace Lumora::GameScreenLayout {
inline constexpr Vec2 kBoardOrigin{20, 394};  // lower-left corner of the board
inline constexpr Vec2 kPreviewCentre{240, 362};
inline constexpr float kPreviewHeight = 50;
inline constexpr Vec2 kComplimentCentre{240, 560};
inline constexpr Vec2 kAlreadyFoundCentre{240, 564};
inline constexpr Vec2 kShuffleButton{48, 48};
inline constexpr Vec2 kHintButton{432, 48};
inline constexpr Vec2 kSecondHintButton{432, 136};
inline constexpr Vec2 kChosenLetterButton{432, 224};  // the paid powers, above the free hints
inline constexpr Vec2 kWholeWordButton{432, 312};
inline constexpr Vec2 kBonusButton{48, 150};
inline constexpr Vec2 kRubyBalance{418, 766};    // the header's right corner, above the board
inline constexpr Vec2 kLevelTimer{112, 766};     // beside the back button
inline constexpr Vec2 kDefinitionTop{240, 390};  // a tapped row's meaning hangs from here, under the board
}  // namespace Lumora::GameScreenLayout
