#pragma once
// Player-facing names of places and positions: "Jakarta · Level 3", "Asia".
#include <string>

// CityName: the city as the screens show it, correctly spelled. The stored and reported
// sub-world name stays the city table's (saved data and analytics event names depend on it).
#include "storage/city_name.h"

namespace Lumora {
// The region a world's cities lie in.
std::string WorldName(int world);
// City and 1-based level number.
std::string CityLevelText(int world, int subWorld, int level);
// The frontier the play button leads to, or that the journey is over.
std::string FrontierText();
}  // namespace Lumora
