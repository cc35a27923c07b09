#include "screens/progress_text.h"

#include "storage/const.h"
#include "storage/prefs.h"

namespace Lumora {

std::string CityName(int world, int subWorld) {
  if (world < 0 || world >= Const::NUM_NAMED_WORLD || subWorld < 0 || subWorld >= Const::NUM_SUBWORLD)
    return "Journey's end";
  return std::string(Const::AllSubworldNames[world][subWorld]);
}

std::string CityLevelText(int world, int subWorld, int level) {
  return CityName(world, subWorld) + "  \xC2\xB7  Level " + std::to_string(level + 1);
}

std::string FrontierText() {
  if (Prefs::UnlockedWorld() >= Const::NUM_NAMED_WORLD) return "Every city done!";
  return CityLevelText(Prefs::UnlockedWorld(), Prefs::UnlockedSubWorld(), Prefs::UnlockedLevel());
}

}  // namespace Lumora
