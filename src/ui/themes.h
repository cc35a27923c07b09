#pragma once
// Every look the game has, and the one in use: the player's choice (kept in the encrypted
// store), unless the high-contrast setting (AccessSettings) overrides it for the whole game.
#include <span>
#include <string_view>

#include "ui/theme.h"

namespace Lumora::Themes {

inline constexpr std::string_view kDefaultId = "harbour";
inline constexpr std::string_view kDarkId = "midnight";
inline constexpr std::string_view kHighContrastId = "contrast";

// The default first, then the others in the order the shop shows them.
std::span<const Theme> All();
// The theme with this id; the default for an unknown one.
const Theme& ById(std::string_view id);

// The look every screen is built in: the high-contrast look while that setting is on, else the
// player's choice.
const Theme& Current();
// The player's choice, as stored (the default when nothing was chosen).
const Theme& Chosen();
// Stores the choice; an unknown id is refused (false, nothing stored). Screens built
// afterwards take the new look.
bool Choose(std::string_view id);

}  // namespace Lumora::Themes
