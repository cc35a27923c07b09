#pragma once
// The shipped levels: worlds 0-5 of five cities each, 12 levels in the very first city
// and 18 in every other one.
#include <string>
#include <vector>

#include "storage/const.h"
#include "storage/level_position.h"

namespace Lumora::LevelGen {

using Lumora::LevelPosition;

// The worlds with city names; the level-count table reaches further.
inline constexpr int kShippedWorlds = Const::NUM_NAMED_WORLD;
inline constexpr int kSubWorldsPerWorld = Const::NUM_SUBWORLD;

// Levels of a sub-world of the shipped worlds.
int ShippedLevelCount(int world, int subWorld);
// Every shipped position in play order.
std::vector<LevelPosition> ShippedLevelPositions();
// "World_2/SubWorld_3/Level_4".
std::string LevelName(const LevelPosition& position);

}  // namespace Lumora::LevelGen
