#pragma once
// The board's rectangle on the game screen (logical pixels of the 480 x 800 screen) and the
// smallest cell a player can still read. Content is checked against these.
namespace Lumora::BoardMetrics {

inline constexpr float BOARD_WIDTH = 440.f;
inline constexpr float BOARD_HEIGHT = 340.f;
inline constexpr float MIN_READABLE_CELL_SIZE = 26.f;

}  // namespace Lumora::BoardMetrics
