#pragma once
// Every look the game has, and the one in use: the player's choice (kept in the encrypted
// store), unless a setting overrides the look for the whole game (high contrast).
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

// The look every screen is built in.
const Theme& Current();
// The player's choice, as stored (the default when nothing was chosen).
const Theme& Chosen();
// Stores the choice; an unknown id is refused (false, nothing stored). Screens built
// afterwards take the new look.
bool Choose(std::string_view id);

// A look that wins over the player's choice while set (null clears it).
void SetOverride(const Theme* theme);
const Theme* Override();

}  // namespace Lumora::Themes
