#pragma once
// What the shop asks, in rubies: one place, read by the shop, the game screen's powers and
// the economy model (README shows the model's table at these prices).
#include <string_view>

namespace Lumora::ShopPrices {

// Reveals the one hidden letter the player taps.
inline constexpr int kChosenLetter = 15;
// Reveals the whole row the player taps.
inline constexpr int kWholeWord = 40;
// Opens one daily puzzle missed before the last week (solving it late still pays its 10).
inline constexpr int kMissedDay = 30;

// A look for the board, tiles and wheel; 0 for the one every player has.
int Theme(std::string_view themeId);

}  // namespace Lumora::ShopPrices
