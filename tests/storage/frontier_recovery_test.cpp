// An unreadable frontier record is rebuilt from the levels the store knows, never reset.
#include "storage/frontier_recovery.h"

#include "storage/prefs.h"
#include "storage_fixture.h"

namespace Lumora {
namespace {

using FrontierRecoveryTest = StorageFixture;

struct Case {
  const char* what;
  std::array<std::optional<int>, 3> stored;  // nullopt: an unreadable record
  std::vector<LevelPosition> reachedLevels;  // levels with a stored wheel arrangement
  LevelPosition expected;
  int levelsCompleted = 0;  // "TotalLevelsCrossedTillNow"
};

TEST_F(FrontierRecoveryTest, AnUnreadableRecordIsRebuiltFromTheReachedLevels) {
  const Case cases[] = {
      {"world lost at Lagos 14", {std::nullopt, 3, 14}, {{0, 0, 1}, {1, 3, 13}, {1, 3, 14}}, {1, 3, 14}},
      {"world lost before the level was opened", {std::nullopt, 3, 14}, {{1, 3, 13}}, {1, 3, 14}},
      {"level lost", {1, 3, std::nullopt}, {{1, 3, 9}, {0, 4, 17}}, {1, 3, 9}},
      {"all lost", {std::nullopt, std::nullopt, std::nullopt}, {{2, 1, 5}, {0, 2, 2}}, {2, 1, 5}},
      {"world lost, nothing else known", {std::nullopt, 3, 14}, {}, {0, 3, 14}},
      // 12 + 18 * 4 levels finish world 0; 3 more cities of 18 and 14 levels make Lagos 15.
      {"level lost, the count knows", {1, 3, std::nullopt}, {{1, 3, 9}}, {1, 3, 14}, 84 + 3 * 18 + 14},
      {"all lost past the last city", {std::nullopt, std::nullopt, std::nullopt}, {}, {6, 0, 0}, 9999},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store->DeleteAll();
    GameState::Reset();
    const char* keys[] = {"unlocked_world", "unlocked_sub_world", "unlocked_level"};
    for (int i = 0; i < 3; ++i) {
      if (c.stored[i]) CSecurePrefs::SetInt(keys[i], *c.stored[i]);
      else store->SetString(keys[i], "bm90IGEgY2lwaGVydGV4dA==");  // Base64, but no ciphertext of ours
    }
    for (const LevelPosition& p : c.reachedLevels) Prefs::SetPanWordIndexes(p.world, p.subWorld, p.level, {1, 0, 2});
    if (c.levelsCompleted) store->SetInt("TotalLevelsCrossedTillNow", c.levelsCompleted);
    EXPECT_EQ(Prefs::UnlockedWorld(), c.expected.world);
    EXPECT_EQ(Prefs::UnlockedSubWorld(), c.expected.subWorld);
    EXPECT_EQ(Prefs::UnlockedLevel(), c.expected.level);
    EXPECT_TRUE(GameState::frontierRecovered);
    GameState::Reset();  // the rebuilt frontier was written back
    EXPECT_EQ(CSecurePrefs::GetInt("unlocked_world"), c.expected.world);
    EXPECT_EQ(CSecurePrefs::GetInt("unlocked_level"), c.expected.level);
  }
}

TEST_F(FrontierRecoveryTest, AReadableFrontierIsTakenAsItIs) {
  Prefs::SetPanWordIndexes(3, 0, 0, {0, 1});  // a readable frontier is never second-guessed
  CSecurePrefs::SetInt("unlocked_world", 1);
  CSecurePrefs::SetInt("unlocked_sub_world", 0);
  CSecurePrefs::SetInt("unlocked_level", 0);
  GameState::Reset();
  EXPECT_EQ(Prefs::UnlockedWorld(), 1);
  EXPECT_EQ(Prefs::UnlockedSubWorld(), 0);
  EXPECT_FALSE(GameState::frontierRecovered);
}

// A record whose key text was damaged is not there at all; the frontier is written whole on
// every advance, so one missing beside the others (or beside levels played) is lost, not 0.
TEST_F(FrontierRecoveryTest, AMissingRecordIsRebuiltLikeAnUnreadableOne) {
  const char* keys[] = {"unlocked_world", "unlocked_sub_world", "unlocked_level"};
  for (int missing = 0; missing < 3; ++missing) {
    SCOPED_TRACE(keys[missing]);
    store->DeleteAll();
    GameState::Reset();
    Prefs::SetUnlockedWorld(1);
    Prefs::SetUnlockedSubWorld(3);
    Prefs::SetUnlockedLevel(14);
    Prefs::SetPanWordIndexes(1, 3, 13, {1, 0, 2});
    store->SetInt("TotalLevelsCrossedTillNow", 84 + 3 * 18 + 14);
    store->DeleteKey(keys[missing]);
    GameState::Reset();
    EXPECT_EQ(Prefs::UnlockedWorld(), 1);
    EXPECT_EQ(Prefs::UnlockedSubWorld(), 3);
    EXPECT_EQ(Prefs::UnlockedLevel(), 14);
    EXPECT_TRUE(GameState::frontierRecovered);
  }
}

TEST_F(FrontierRecoveryTest, ANewPlayerStartsAtTheFirstLevelWithNothingRebuilt) {
  EXPECT_EQ(Prefs::UnlockedWorld(), 0);
  EXPECT_EQ(Prefs::UnlockedSubWorld(), 0);
  EXPECT_EQ(Prefs::UnlockedLevel(), 0);
  EXPECT_FALSE(GameState::frontierRecovered);
}

TEST_F(FrontierRecoveryTest, KeysThatNameNoLevelAreNotTakenForReachedOnes) {
  store->SetString("pan_word_indexes_v2_1_3_99", "1|0");
  store->SetString("pan_word_indexes_v2_9_x_1", "1|0");
  store->SetInt("numhint_used_0_2_4", 1);
  EXPECT_EQ(FurthestReachedLevel(store->Entries()), (LevelPosition{0, 2, 4}));
}

}  // namespace
}  // namespace Lumora
