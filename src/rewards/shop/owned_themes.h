#pragma once
// Which looks the player has bought, kept in the encrypted store. The default look and the
// high-contrast one (free in the settings) are everyone's from the start.
#include <string>
#include <string_view>
#include <vector>

namespace Lumora::OwnedThemes {

bool Has(std::string_view themeId);
// Every owned look, in the order of Themes::All().
std::vector<std::string> All();
// Adds a look to the record (a purchase delivers through this, inside its batch).
void Add(std::string_view themeId);

}  // namespace Lumora::OwnedThemes
