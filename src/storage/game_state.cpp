/*
 * Moves the player through the journey and keeps the running totals. The current position lives in
 * static memory, while the two counters are read from and written back to preferences at each
 * change. A win computes the next position from the current one, stores it in memory and passes it
 * to the unlocked frontier only if the won level was that frontier.
 */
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
  const bool wasFrontier = Prefs::IsLastLevel();  // before anything moves
  const LevelPosition next = PositionAfter(CurrentPosition());
  currentWorld = next.world;
  currentSubWorld = next.subWorld;
  currentLevel = next.level;
  // Replaying an earlier level moves the current position but leaves the frontier alone, so it
  // can't be pulled back.
  if (wasFrontier) {
    Prefs::SetUnlockedWorld(currentWorld);
    Prefs::SetUnlockedSubWorld(currentSubWorld);
    Prefs::SetUnlockedLevel(currentLevel);
  }
}

LevelPosition GameState::PositionAfter(const LevelPosition& level) {
  const int numLevels = Utils::GetNumLevels(level.world, level.subWorld);
  LevelPosition next = level;
  // A sub-world whose level count cannot be read is passed over rather than divided by.
  next.level = numLevels > 0 ? (level.level + 1) % numLevels : 0;
  // Winning level 4 of 5 in a world's last sub-world wraps level and sub-world to 0 and adds one
  // to the world. The world is not capped here, so the result can lie past the last one.
  if (numLevels <= 0 || level.level + 1 == numLevels) {
    next.subWorld = (level.subWorld + 1) % Const::NUM_SUBWORLD;
    if (level.subWorld == Const::NUM_SUBWORLD - 1) next.world = level.world + 1;
  }
  return next;
}

// Touches memory only; the stored counters and frontier records remain. Setting the cached
// frontier to kNotRead marks it as not yet read from the store.
void GameState::Reset() {
  currentWorld = currentSubWorld = currentLevel = 0;
  currentSubWorldName = kInitialSubWorldName;
  currentDailyDay.reset();
  unlockedWorld = unlockedSubWord = unlockedLevel = kNotRead;
  frontierRecovered = false;
}

}  // namespace Lumora
