#pragma once
// Player-facing names of positions: "Jakarta · Level 3".
#include <string>

namespace Lumora {
// City and 1-based level number; worlds past the named ones read "Journey's end".
std::string CityLevelText(int world, int subWorld, int level);
// The frontier the play button leads to.
std::string FrontierText();
std::string CityName(int world, int subWorld);
}  // namespace Lumora
