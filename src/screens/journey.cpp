/*
 * Answers questions about progress by comparing a place with the frontier, the unlocked world,
 * sub-world and level kept in Prefs. Nothing is cached, so each answer follows the stored frontier
 * at once.
 */
#include "screens/journey.h"

#include <algorithm>
#include <tuple>

#include "storage/const.h"
#include "storage/level_counts.h"
#include "storage/prefs.h"

namespace Lumora::Journey {
namespace {
// Tuples compare from the left, so world outweighs sub-world and sub-world outweighs level: {1, 4,
// 9} comes before {2, 0, 0}.
LevelState Compare(const std::tuple<int, int, int>& position, const std::tuple<int, int, int>& frontier) {
  if (position < frontier) return LevelState::Done;
  return position == frontier ? LevelState::Current : LevelState::Locked;
}
}  // namespace

LevelState StateOf(int world, int subWorld, int level) {
  return Compare({world, subWorld, level}, {Prefs::UnlockedWorld(), Prefs::UnlockedSubWorld(), Prefs::UnlockedLevel()});
}

LevelState CityStateOf(int world, int subWorld) {
  // Level is 0 on both sides, so only the city decides.
  return Compare({world, subWorld, 0}, {Prefs::UnlockedWorld(), Prefs::UnlockedSubWorld(), 0});
}

int LevelsDone(int world, int subWorld) {
  switch (CityStateOf(world, subWorld)) {
    case LevelState::Done:
      return Utils::GetNumLevels(world, subWorld);
    case LevelState::Current:
      // Levels count from zero, so the frontier's index equals the number done before it.
      return Prefs::UnlockedLevel();
    case LevelState::Locked:
      return 0;
  }
  return 0;
}

bool CityExists(int world, int subWorld) {
  return world >= 0 && world < Const::NUM_NAMED_WORLD && subWorld >= 0 && subWorld < Const::NUM_SUBWORLD;
}

bool IsOver() { return Prefs::UnlockedWorld() >= Const::NUM_NAMED_WORLD; }

int CityCount() { return Const::NUM_NAMED_WORLD * Const::NUM_SUBWORLD; }

int CitiesDone() {
  return std::clamp(Prefs::UnlockedWorld() * Const::NUM_SUBWORLD + Prefs::UnlockedSubWorld(), 0, CityCount());
}

bool PreviousCity(int world, int subWorld, int& prevWorld, int& prevSubWorld) {
  // World 1, sub-world 0 gives index 4, which is world 0, sub-world 4. On false the outputs stay
  // untouched.
  const int index = world * Const::NUM_SUBWORLD + subWorld - 1;
  if (index < 0) return false;
  prevWorld = index / Const::NUM_SUBWORLD;
  prevSubWorld = index % Const::NUM_SUBWORLD;
  return true;
}

}  // namespace Lumora::Journey
