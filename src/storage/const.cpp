/*
 * Looks up a city name by world and sub-world, with both indices checked first.
 */
#include "storage/const.h"

#include <stdexcept>
#include <string>

namespace Lumora {

std::string_view Const::SubworldName(int world, int subWorld) {
  // Worlds 6 to 9 count in NUM_WORLD but have no names, so they throw too.
  if (world < 0 || world >= NUM_NAMED_WORLD || subWorld < 0 || subWorld >= NUM_SUBWORLD) {
    throw std::out_of_range("no city name for world " + std::to_string(world) + ", sub-world " +
                            std::to_string(subWorld));
  }
  return AllSubworldNames[static_cast<std::size_t>(world)][static_cast<std::size_t>(subWorld)];
}

}  // namespace Lumora
