#pragma once
// Every look the game has, and the one in use: the player's choice (kept in the encrypted
// store), unless the high-contrast look is worn over it. That look and the high-contrast
// setting (AccessSettings) are one thing: choosing it switches the setting on, and the switch
// puts it on.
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
// The player's choice under the high-contrast look, as stored (the default when nothing was
// chosen).
const Theme& Chosen();
// Puts on a look; an unknown id is refused (false, nothing stored). The high-contrast look is
// the high-contrast setting switched on; any other is stored as the choice and switches the
// setting off. Screens built afterwards take the new look.
bool Choose(std::string_view id);

}  // namespace Lumora::Themes
