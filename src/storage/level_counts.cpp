#include "storage/level_counts.h"

#include <stdexcept>
#include <string>

#include "storage/const.h"

namespace Lumora::Utils {
namespace {
// The first sub-world is short so that new players reach a second city soon.
constexpr int kFirstSubWorldLevels = 12;
constexpr int kSubWorldLevels = 18;
}  // namespace

int GetNumLevels(int world, int subWorld) {
  if (world < 0 || world >= Const::NUM_WORLD || subWorld < 0 || subWorld >= Const::NUM_SUBWORLD) {
    throw std::out_of_range("no level count for world " + std::to_string(world) + ", sub-world " +
                            std::to_string(subWorld));
  }
  return world == 0 && subWorld == 0 ? kFirstSubWorldLevels : kSubWorldLevels;
}

}  // namespace Lumora::Utils
