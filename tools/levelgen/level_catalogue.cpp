#include "tools/levelgen/level_catalogue.h"

#include "board/level_loader.h"

namespace Lumora::LevelGen {

namespace {
constexpr int kFirstCityLevels = 12;
constexpr int kCityLevels = 18;
}  // namespace

int ShippedLevelCount(int world, int subWorld) {
  return world == 0 && subWorld == 0 ? kFirstCityLevels : kCityLevels;
}

std::vector<LevelPosition> ShippedLevelPositions() {
  std::vector<LevelPosition> positions;
  for (int world = 0; world < kShippedWorlds; ++world) {
    for (int subWorld = 0; subWorld < kSubWorldsPerWorld; ++subWorld) {
      for (int level = 0; level < ShippedLevelCount(world, subWorld); ++level) {
        positions.push_back({world, subWorld, level});
      }
    }
  }
  return positions;
}

std::string LevelName(const LevelPosition& position) {
  return Utils::LevelResourcePath(position.world, position.subWorld, position.level);
}

}  // namespace Lumora::LevelGen
