/*
 * Turns a stored city name into the one shown to the player, through a small table of corrections:
 * "Aukland" becomes "Auckland", while "Lima" has no entry and passes through unchanged. Indices
 * outside the named worlds throw from Const::SubworldName.
 */
#include "storage/city_name.h"

#include <array>
#include <string_view>

#include "storage/const.h"

namespace Lumora {
namespace {
struct Spelling {
  std::string_view stored, shown;
};
constexpr std::array kSpellings{Spelling{"Beunos Aires", "Buenos Aires"}, Spelling{"Aukland", "Auckland"},
                                Spelling{"Melborne", "Melbourne"}};
}  // namespace

std::string CityName(int world, int subWorld) {
  const std::string_view stored = Const::SubworldName(world, subWorld);
  for (const Spelling& s : kSpellings)
    if (s.stored == stored) return std::string(s.shown);
  return std::string(stored);
}

}  // namespace Lumora
