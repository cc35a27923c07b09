#include "screens/progress_text.h"

#include <array>
#include <string_view>

#include "screens/journey.h"
#include "storage/const.h"
#include "storage/prefs.h"

namespace Lumora {
namespace {
// The city table keeps its historic spellings; these are the names a traveller knows.
struct Spelling {
  std::string_view stored, shown;
};
constexpr std::array kSpellings{Spelling{"Beunos Aires", "Buenos Aires"}, Spelling{"Aukland", "Auckland"},
                                Spelling{"Melborne", "Melbourne"}};

constexpr std::array<std::string_view, Const::NUM_NAMED_WORLD> kWorldNames{"Asia",          "Africa", "North America",
                                                                           "South America", "Europe", "Oceania"};
}  // namespace

std::string CityName(int world, int subWorld) {
  const std::string_view stored = Const::SubworldName(world, subWorld);
  for (const Spelling& s : kSpellings)
    if (s.stored == stored) return std::string(s.shown);
  return std::string(stored);
}

std::string WorldName(int world) { return std::string(kWorldNames.at(static_cast<size_t>(world))); }

std::string CityLevelText(int world, int subWorld, int level) {
  return CityName(world, subWorld) + "  \xC2\xB7  Level " + std::to_string(level + 1);
}

std::string FrontierText() {
  if (Journey::IsOver()) return "Every city done!";
  return CityLevelText(Prefs::UnlockedWorld(), Prefs::UnlockedSubWorld(), Prefs::UnlockedLevel());
}

}  // namespace Lumora
