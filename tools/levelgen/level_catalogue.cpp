/*
 * Lists the shipped level positions and names them, taking the number of levels from the game's
 * own level-count table and the name from the path the game loads a level by.
 */
#include "tools/levelgen/level_catalogue.h"

#include "content/level_loader.h"
#include "storage/level_counts.h"

namespace Lumora::LevelGen {

int ShippedLevelCount(int world, int subWorld) { return Utils::GetNumLevels(world, subWorld); }

// Ordered by world, sub-world, then level, so the last element is the journey's final level.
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
