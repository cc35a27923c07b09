/*
 * Follows the remote settings from stored values through a fetch to the values the game reads.
 * Start loads what the store holds and asks the service once per run; the answer waits in the main
 * thread queue until RunPending, after which it is applied and written to the store.
 * RemoteConfigValues keeps its state in statics, so every test resets it before and after. A
 * latest version that differs from the running one calls the onOtherVersion hook.
 */
#include <optional>

#include "engine/fake_online_services.h"
#include "engine/main_thread_queue.h"
#include "storage/pref_access.h"
#include "storage/remote_config_values.h"
#include "storage_fixture.h"

namespace Lumora {
namespace {

class RemoteConfigValuesTest : public StorageFixture {
 protected:
  void SetUp() override {
    StorageFixture::SetUp();
    RemoteConfigValues::ResetForTest();
    // The hook points at this test object while its holder is static, so it must not be called
    // once the test is over.
    RemoteConfigValues::onOtherVersion = [this](bool compulsory) { panelAskedWith = compulsory; };
  }
  void TearDown() override {
    RemoteConfigValues::ResetForTest();
    StorageFixture::TearDown();
  }
  // Declared before remote, which is built on it and has to be destroyed first.
  MainThreadQueue queue;
  LumoraTest::FakeRemoteConfig remote{queue};
  // Empty means the hook was never called, which differs from a call with false.
  std::optional<bool> panelAskedWith;
};

TEST_F(RemoteConfigValuesTest, StartReadsTheStoredValuesThenFetchesOncePerRun) {
  store->SetInt("AskReviewAtLevel", 11);
  store->SetInt("UpdateCompulsary", 1);
  store->SetInt("TimerPanelTimeGap", 90);
  store->SetInt("ShowBannerAd", 2);           // only 1 is true
  store->SetInt("InterstitialAdTimeGap", 5);  // stored only, never read back
  RemoteConfigValues::Start(&remote);
  EXPECT_TRUE(RemoteConfigValues::_askedOnce);
  EXPECT_EQ(RemoteConfigValues::AskForReviewAtLevel, 11);
  EXPECT_TRUE(RemoteConfigValues::UpdateAppCompulsory);
  EXPECT_FALSE(RemoteConfigValues::ToShowBannerAd);
  EXPECT_EQ(RemoteConfigValues::DisplayTimerPanelAfterSeconds, 90);
  EXPECT_EQ(RemoteConfigValues::CheckInternetAfterLevel, 500);
  // Still 60 although 5 was stored above: this value changes only through a fetch.
  EXPECT_EQ(RemoteConfigValues::ShowInterstitialAfterSeconds, 60);
  EXPECT_EQ(RemoteConfigValues::CurrentAppVersion, LUMORA_VERSION);
  EXPECT_EQ(RemoteConfigValues::LatestAppVersion, LUMORA_VERSION);
  // The fetch has started but the queue has not run, so the values checked above all come from the
  // store or the defaults.
  EXPECT_EQ(remote.fetches, 1);
  RemoteConfigValues::Start(&remote);
  EXPECT_EQ(remote.fetches, 1);
}

TEST_F(RemoteConfigValuesTest, NothingStoredGivesTheDefaults) {
  // Without a service, Start still loads the values and simply has nothing to fetch from.
  RemoteConfigValues::Start(nullptr);
  EXPECT_EQ(RemoteConfigValues::AskForReviewAtLevel, 7);
  EXPECT_EQ(RemoteConfigValues::DisplayTimerPanelAfterSeconds, 600);
  EXPECT_FALSE(RemoteConfigValues::UpdateAppCompulsory);
}

TEST_F(RemoteConfigValuesTest, ACompletedFetchIsAppliedAndStored) {
  remote.ints = {{"AskReviewAtLevel", 4},
                 {"TimerPanelTimeGap", 120},
                 {"InterstitialAdTimeGap", 45},
                 {"CheckInternetAfterLevel", 20}};
  remote.bools = {{"ShowBannerAd", true}, {"ShowOurGamesAd", true}};
  RemoteConfigValues::Start(&remote);
  queue.RunPending();
  EXPECT_EQ(RemoteConfigValues::AskForReviewAtLevel, 4);
  EXPECT_EQ(RemoteConfigValues::DisplayTimerPanelAfterSeconds, 120);
  EXPECT_EQ(RemoteConfigValues::ShowInterstitialAfterSeconds, 45);
  EXPECT_TRUE(RemoteConfigValues::ToShowBannerAd);
  // Flags are stored as 1 or 0. UpdateCompulsary was not among the answers, yet its default is
  // written as 0.
  const std::pair<const char*, int> stored[] = {{"AskReviewAtLevel", 4},       {"TimerPanelTimeGap", 120},
                                                {"InterstitialAdTimeGap", 45}, {"CheckInternetAfterLevel", 20},
                                                {"ShowBannerAd", 1},           {"ShowOurGamesAd", 1},
                                                {"UpdateCompulsary", 0}};
  // Reading with -1 as the default keeps a missing key from passing for a stored 0.
  for (const auto& [key, value] : stored) EXPECT_EQ(store->GetInt(key, -1), value) << key;
  EXPECT_FALSE(store->HasKey("LatestAppVersion"));
  EXPECT_FALSE(panelAskedWith.has_value());  // same version: no panel
}

TEST_F(RemoteConfigValuesTest, AServiceWithNothingGivesDefaultsAndStoresThem) {
  store->SetInt("AskReviewAtLevel", 11);
  RemoteConfigValues::Start(&remote);
  EXPECT_EQ(RemoteConfigValues::AskForReviewAtLevel, 11);
  queue.RunPending();
  // The completed fetch replaces the stored 11 with the default 7, in memory and in the store,
  // because the service had no value for it.
  EXPECT_EQ(RemoteConfigValues::AskForReviewAtLevel, 7);
  EXPECT_EQ(store->GetInt("AskReviewAtLevel", -1), 7);
}

TEST_F(RemoteConfigValuesTest, AnyOtherVersionAsksForThePanelWithTheCompulsoryFlag) {
  struct Case {
    const char* latest;
    bool compulsory;
    std::optional<bool> asked;
  };
  // The test is for difference, not order: 0.0.1 asks for the panel just as 9.0.0 does, and the
  // flag is passed on as it came.
  const Case cases[] = {
      {"0.0.1", true, true},    // lower than ours, but different
      {"9.0.0", false, false},  // the panel decides to show nothing
      {LUMORA_VERSION, true, std::nullopt},
  };
  for (const Case& c : cases) {
    panelAskedWith.reset();
    remote.strings = {{"LatestAppVersion", c.latest}};
    remote.bools = {{"UpdateCompulsary", c.compulsory}};
    // Start, which fills this in, is not called here, so the version to compare with is set by
    // hand.
    RemoteConfigValues::CurrentAppVersion = LUMORA_VERSION;
    RemoteConfigValues::SetConfigVariables(remote);
    EXPECT_EQ(panelAskedWith, c.asked) << c.latest;
    EXPECT_EQ(RemoteConfigValues::LatestAppVersion, c.latest);
  }
}

TEST_F(RemoteConfigValuesTest, AFailedReviewMovesTheReviewLevel) {
  RemoteConfigValues::AskReviewFailed(13);
  EXPECT_EQ(RemoteConfigValues::AskForReviewAtLevel, 13);
  EXPECT_EQ(store->GetInt("AskReviewAtLevel", -1), 13);
}

}  // namespace
}  // namespace Lumora
