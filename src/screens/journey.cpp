#include "screens/journey.h"

#include <tuple>

#include "storage/level_counts.h"
#include "storage/prefs.h"

namespace Lumora::Journey {
namespace {
LevelState Compare(const std::tuple<int, int, int>& position, const std::tuple<int, int, int>& frontier) {
  if (position < frontier) return LevelState::Done;
  return position == frontier ? LevelState::Current : LevelState::Locked;
}
}  // namespace

LevelState StateOf(int world, int subWorld, int level) {
  return Compare({world, subWorld, level}, {Prefs::UnlockedWorld(), Prefs::UnlockedSubWorld(), Prefs::UnlockedLevel()});
}

LevelState CityStateOf(int world, int subWorld) {
  return Compare({world, subWorld, 0}, {Prefs::UnlockedWorld(), Prefs::UnlockedSubWorld(), 0});
}

int LevelsDone(int world, int subWorld) {
  switch (CityStateOf(world, subWorld)) {
    case LevelState::Done: return Utils::GetNumLevels(world, subWorld);
    case LevelState::Current: return Prefs::UnlockedLevel();
    case LevelState::Locked: return 0;
  }
  return 0;
}

}  // namespace Lumora::Journey
