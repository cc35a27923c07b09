#pragma once
// The run's position (the level being played, carried between screens), the cached
// unlocked frontier, and the games and levels counters.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "storage/level_position.h"
#include "storage/pref_catalog.h"

namespace Lumora {

struct GameState {
  static constexpr std::string_view TotalGamesPlayed = PrefCatalog::TotalGamesPlayed.prefix;
  static constexpr std::string_view TotalLevelsCrossed = PrefCatalog::TotalLevelsCrossed.prefix;
  static constexpr int kNotRead = -1;
  static constexpr const char* kInitialSubWorldName = "Subworld name";

  // Current position: memory only, a fresh run starts at (0, 0, 0).
  static inline int currentWorld = 0;
  static inline int currentSubWorld = 0;
  static inline int currentLevel = 0;
  static inline std::string currentSubWorldName = kInitialSubWorldName;
  // The local calendar day whose daily puzzle the game screen plays instead of the current
  // position (memory only; none for a journey level).
  static inline std::optional<std::int64_t> currentDailyDay;

  // The frontier as read from the store (kNotRead until the first read).
  static inline int unlockedWorld = kNotRead;
  static inline int unlockedSubWord = kNotRead;
  static inline int unlockedLevel = kNotRead;
  // A frontier record could not be read this run and the frontier was rebuilt; saved
  // level progress that does not fit is then kept rather than deleted.
  static inline bool frontierRecovered = false;

  static int GetTotalGamesPlayed();
  static int GetTotalLevelsPlayed();
  // Store the counter + 1 and log it.
  static void NewGameFinished();
  static void NewLevelCompleted();

  // After winning the current level: move to the next level (wrapping into the next
  // sub-world and world) and, when the won level was the frontier, unlock the new one.
  static void AdvanceAfterWin();
  // Where AdvanceAfterWin goes from the given level.
  static LevelPosition PositionAfter(const LevelPosition& level);
  static LevelPosition CurrentPosition() { return {currentWorld, currentSubWorld, currentLevel}; }

  // Back to a fresh run: position (0, 0, 0), frontier cache unread.
  static void Reset();
};

}  // namespace Lumora
