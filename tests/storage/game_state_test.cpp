/*
 * Plays out wins, frontier reads, counters and level counts against a fresh store. A test places
 * the player by writing the current position into GameState and the frontier through Prefs, runs
 * one step, then compares both. The frontier lives twice, in the store and in a cache kept for the
 * run, so a check of what was saved has to drop the cache first. Positions count from 0 in all
 * three parts.
 */
#include "storage/game_state.h"

#include "storage/common_const.h"
#include "storage/const.h"
#include "storage/level_controller.h"
#include "storage/level_counts.h"
#include "storage/prefs.h"
#include "storage_fixture.h"

namespace Lumora {
namespace {

struct Position {
  int world, subWorld, level;
  bool operator==(const Position&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Position& p) {
  return out << "(" << p.world << "," << p.subWorld << "," << p.level << ")";
}

class GameStateTest : public StorageFixture {
 protected:
  void Play(Position p) {
    GameState::currentWorld = p.world;
    GameState::currentSubWorld = p.subWorld;
    GameState::currentLevel = p.level;
  }
  // The setters write the cache and the store alike, so the frontier set here still stands after a
  // Reset.
  void Unlock(Position p) {
    Prefs::SetUnlockedWorld(p.world);
    Prefs::SetUnlockedSubWorld(p.subWorld);
    Prefs::SetUnlockedLevel(p.level);
  }
  static Position Current() { return {GameState::currentWorld, GameState::currentSubWorld, GameState::currentLevel}; }
  // Read back from the store itself, not the run's cache.
  static Position StoredFrontier() {
    // Without this the getters would answer from the cache and prove nothing about the store. It
    // resets the GameState that also holds the current position, so compare Current() before
    // calling this.
    GameState::Reset();
    return {Prefs::UnlockedWorld(), Prefs::UnlockedSubWorld(), Prefs::UnlockedLevel()};
  }
};

TEST_F(GameStateTest, NewPlayerIsAtTheFrontier) {
  EXPECT_EQ(StoredFrontier(), (Position{0, 0, 0}));
  EXPECT_TRUE(Prefs::IsLastLevel());
  EXPECT_EQ(GameState::currentSubWorldName, "Subworld name");
}

TEST_F(GameStateTest, AdvanceAfterWin) {
  struct Case {
    Position played, frontier, current, newFrontier;
  };
  // With 12 levels the last index is 11, so a win at 0,0,11 opens 0,1,0; a win at 0,4,17 ends the
  // fifth and last sub-world and opens world 1. In the last row play moves on to 1,3,0 while the
  // frontier stays at 2,0,0.
  const Case cases[] = {
      {{0, 0, 11}, {0, 0, 11}, {0, 1, 0}, {0, 1, 0}},  // first sub-world has 12 levels
      {{0, 4, 17}, {0, 4, 17}, {1, 0, 0}, {1, 0, 0}},  // last sub-world of a world
      {{0, 1, 3}, {0, 1, 3}, {0, 1, 4}, {0, 1, 4}},
      {{0, 0, 5}, {0, 2, 3}, {0, 0, 6}, {0, 2, 3}},  // a replay never moves the frontier
      {{1, 2, 17}, {2, 0, 0}, {1, 3, 0}, {2, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "played " << c.played << " frontier " << c.frontier);
    // Both are needed between cases: the store would keep the last frontier, and so would the
    // cache.
    store->DeleteAll();
    GameState::Reset();
    Unlock(c.frontier);
    Play(c.played);
    GameState::AdvanceAfterWin();
    EXPECT_EQ(Current(), c.current);
    EXPECT_EQ(StoredFrontier(), c.newFrontier);
  }
}

TEST_F(GameStateTest, FrontierIsReadOncePerRun) {
  EXPECT_EQ(Prefs::UnlockedLevel(), 0);
  CSecurePrefs::SetInt("unlocked_level", 9);  // behind the cache's back
  EXPECT_EQ(Prefs::UnlockedLevel(), 0);
  Prefs::SetUnlockedLevel(4);
  EXPECT_EQ(GameState::unlockedLevel, 4);
  EXPECT_EQ(CSecurePrefs::GetInt("unlocked_level"), 4);
}

TEST_F(GameStateTest, CountersCountAndLog) {
  GameState::NewGameFinished();
  GameState::NewGameFinished();
  GameState::NewLevelCompleted();
  EXPECT_EQ(GameState::GetTotalGamesPlayed(), 2);
  EXPECT_EQ(GameState::GetTotalLevelsPlayed(), 1);
  EXPECT_EQ(store->GetInt("TotalGamesPlayedTillNow"), 2);
  EXPECT_TRUE(Logged("TotalGamesPlayed: 2"));
  EXPECT_TRUE(Logged("Total Unique Levels completed: 1"));
}

TEST_F(GameStateTest, LevelCountsAndCityNames) {
  EXPECT_EQ(Utils::GetNumLevels(0, 0), 12);
  EXPECT_EQ(Utils::GetNumLevels(0, 1), 18);
  EXPECT_EQ(Utils::GetNumLevels(9, 4), 18);
  // One step outside either range throws; nothing is clamped to the nearest world or sub-world.
  for (const auto& [w, s] : {std::pair{-1, 0}, std::pair{10, 0}, std::pair{0, 5}, std::pair{0, -1}}) {
    EXPECT_THROW(Utils::GetNumLevels(w, s), std::out_of_range);
  }
  // Level counts reach to world 9 but names stop before world 6, so the total covers the named
  // worlds only.
  int total = 0;
  for (int w = 0; w < Const::NUM_NAMED_WORLD; ++w) {
    for (int s = 0; s < Const::NUM_SUBWORLD; ++s) total += Utils::GetNumLevels(w, s);
  }
  EXPECT_EQ(total, CommonConst::TOTAL_LEVELS);
  EXPECT_EQ(Const::SubworldName(3, 4), "Beunos Aires");
  EXPECT_THROW(Const::SubworldName(6, 0), std::out_of_range);
}

TEST_F(GameStateTest, StoredCurrentLevelReadsOne) { EXPECT_EQ(LevelController::GetCurrentLevel(), 1); }

}  // namespace
}  // namespace Lumora
