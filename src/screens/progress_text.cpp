/*
 * Turns zero-based world, city and level indexes into the names the player sees, with the frontier
 * read from stored progress.
 */
#include "screens/progress_text.h"

#include <array>
#include <string_view>

#include "screens/journey.h"
#include "storage/const.h"
#include "storage/prefs.h"

namespace Lumora {
namespace {
constexpr std::array<std::string_view, Const::NUM_NAMED_WORLD> kWorldNames{"Asia",          "Africa", "North America",
                                                                           "South America", "Europe", "Oceania"};
}  // namespace

// An index outside the table makes at() throw; a negative one becomes a huge size_t and throws
// too.
std::string WorldName(int world) { return std::string(kWorldNames.at(static_cast<size_t>(world))); }

std::string CityLevelText(int world, int subWorld, int level) {
  // The escaped bytes are the UTF-8 middle dot. Level index 2 reads "Level 3".
  return CityName(world, subWorld) + "  \xC2\xB7  Level " + std::to_string(level + 1);
}

std::string FrontierText() {
  if (Journey::IsOver()) return "Every city done!";
  return CityLevelText(Prefs::UnlockedWorld(), Prefs::UnlockedSubWorld(), Prefs::UnlockedLevel());
}

}  // namespace Lumora
