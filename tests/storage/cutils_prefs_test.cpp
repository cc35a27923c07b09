/*
 * Checks the action timers, scene counters and flags that CUtils keeps in the preferences, and how
 * it copes with damaged entries. Time comes from the fixture's now, which the tests move forward
 * by hand, and an action's last time is stored as plain text under its name plus "_time". Damaged
 * text is read as a fallback value and left in the store.
 */
#include "storage/cutils_prefs.h"

#include "storage/pref_access.h"
#include "storage/pref_keys.h"
#include "storage_fixture.h"

namespace Lumora {
namespace {

using CUtilsPrefsTest = StorageFixture;

TEST_F(CUtilsPrefsTest, ActionNeverSeenIsRecordedAndUnavailable) {
  // The last argument is the answer for an action without a time stamp. With false, the call also
  // records the present time, so the 60 seconds start here.
  EXPECT_FALSE(CUtils::IsActionAvailable("show_ads", 60, false));
  EXPECT_EQ(store->GetString("show_ads_time"), CSecurePrefs::DoubleToString(now));
  const double recorded = now;
  struct Case {
    double later;
    bool available;
  };
  // Each case counts from the first stamp, and exactly 60 is enough. A refused check must not move
  // the stamp: if the one at 59.99 did, the next at 60.0 would see only 0.01 seconds gone.
  for (const Case c : {Case{59.0, false}, Case{59.99, false}, Case{60.0, true}, Case{61.0, true}}) {
    now = recorded + c.later;
    EXPECT_EQ(CUtils::IsActionAvailable("show_ads", 60, false), c.available) << c.later;
  }
}

TEST_F(CUtilsPrefsTest, ActionAvailableFirstTimeRecordsNothing) {
  EXPECT_TRUE(CUtils::IsActionAvailable("out_game", 60, true));
  // With no stamp written, the action still counts as never seen.
  EXPECT_FALSE(store->HasKey("out_game_time"));
}

TEST_F(CUtilsPrefsTest, ActionTimesAndDeltas) {
  EXPECT_EQ(CUtils::GetActionTime("gift"), 0.0);
  // Without a stamp the difference is 0, not the whole time since time 0.
  EXPECT_EQ(CUtils::GetActionDeltaTime("gift"), 0.0);
  CUtils::SetActionTime("gift");
  now += 90.5;
  EXPECT_EQ(CUtils::GetActionDeltaTime("gift"), 90.5);
  CUtils::SetActionTime("gift", 12.25);
  EXPECT_EQ(CUtils::GetActionTime("gift"), 12.25);
  EXPECT_EQ(CUtils::GetCurrentTimeInMills(), now * 1000.0);
  EXPECT_EQ(CUtils::GetCurrentTimeInDays(), now / 86400.0);
}

TEST_F(CUtilsPrefsTest, SceneCountsAndFlags) {
  EXPECT_EQ(CUtils::IncreaseNumofEnterScene("Home"), 1);
  EXPECT_EQ(CUtils::IncreaseNumofEnterScene("Home"), 2);
  EXPECT_EQ(CUtils::GetNumofEnterScene("Home"), 2);
  EXPECT_EQ(CSecurePrefs::GetInt("numof_enter_scene_Home"), 2);
  EXPECT_FALSE(CUtils::IsGameRated());
  CUtils::RateGame();
  EXPECT_TRUE(CUtils::IsGameRated());
  CUtils::SetLikeFbPage("123");
  EXPECT_TRUE(CSecurePrefs::GetBool("like_page_123", false));
}

TEST_F(CUtilsPrefsTest, CorruptCoinsReadAsDefaultAndAreKept) {
  store->SetString("coins", "Zm9vYmFy");  // Base64, but no ciphertext of ours
  // ReadPref turns the unreadable text into the catalog's default of 50 and logs the key, where
  // CSecurePrefs::GetInt would throw.
  EXPECT_EQ(ReadPref(PrefCatalog::Coins), 50);
  EXPECT_EQ(store->GetString(PrefKeys::CURRENCY), "Zm9vYmFy");
  ASSERT_FALSE(logs.empty());
  EXPECT_NE(logs.back().find("coins"), std::string::npos);
}

TEST_F(CUtilsPrefsTest, CorruptTimeStampDoesNotThrow) {
  store->SetString("show_ads_time", "yesterday");
  EXPECT_EQ(CUtils::GetActionTime("show_ads"), 0.0);
  // The unreadable stamp counts as time 0, long past, so the action is available even though the
  // last argument is false.
  EXPECT_TRUE(CUtils::IsActionAvailable("show_ads", 60, false));
  EXPECT_EQ(store->GetString("show_ads_time"), "yesterday");
}

TEST_F(CUtilsPrefsTest, TimeStampsOutsideAnyIntegerRangeDecideWithoutOverflow) {
  struct Case {
    const char* stored;
    bool available;
  };
  // Stamps far in the past allow the action and stamps far in the future hold it back. None of
  // these values fits an integer, and converting such a double to one is undefined in C++, so the
  // decision has to be made on doubles. NaN compares false with everything and must still come out
  // as available.
  for (const Case c :
       {Case{"nan", true}, Case{"-inf", true}, Case{"-1e300", true}, Case{"inf", false}, Case{"1e300", false}}) {
    store->SetString("show_ads_time", c.stored);
    EXPECT_EQ(CUtils::IsActionAvailable("show_ads", 60, false), c.available) << c.stored;
    EXPECT_EQ(store->GetString("show_ads_time"), c.stored);
  }
}

}  // namespace
}  // namespace Lumora
