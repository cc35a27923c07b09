#include "storage/game_state.h"

#include "engine/debugger.h"
#include "storage/const.h"
#include "storage/level_counts.h"
#include "storage/pref_access.h"
#include "storage/prefs.h"

namespace Lumora {

int GameState::GetTotalGamesPlayed() { return ReadPref(PrefCatalog::TotalGamesPlayed); }
int GameState::GetTotalLevelsPlayed() { return ReadPref(PrefCatalog::TotalLevelsCrossed); }

void GameState::NewGameFinished() {
  const int count = GetTotalGamesPlayed() + 1;
  WritePref(PrefCatalog::TotalGamesPlayed, count);
  Debugger::Log("TotalGamesPlayed: " + std::to_string(count));
}

void GameState::NewLevelCompleted() {
  const int count = GetTotalLevelsPlayed() + 1;
  WritePref(PrefCatalog::TotalLevelsCrossed, count);
  Debugger::Log("Total Unique Levels completed: " + std::to_string(count));
}

void GameState::AdvanceAfterWin() {
  const int world = currentWorld;
  const int subWorld = currentSubWorld;
  const int level = currentLevel;
  const int numLevels = Utils::GetNumLevels(world, subWorld);
  const bool wasFrontier = Prefs::IsLastLevel();  // before anything moves

  currentLevel = (level + 1) % numLevels;
  if (level + 1 == numLevels) {
    currentSubWorld = (subWorld + 1) % Const::NUM_SUBWORLD;
    if (subWorld == Const::NUM_SUBWORLD - 1) currentWorld = world + 1;
  }
  if (wasFrontier) {
    Prefs::SetUnlockedWorld(currentWorld);
    Prefs::SetUnlockedSubWorld(currentSubWorld);
    Prefs::SetUnlockedLevel(currentLevel);
  }
}

void GameState::Reset() {
  currentWorld = currentSubWorld = currentLevel = 0;
  currentSubWorldName = kInitialSubWorldName;
  unlockedWorld = unlockedSubWord = unlockedLevel = kNotRead;
  frontierRecovered = false;
}

}  // namespace Lumora
