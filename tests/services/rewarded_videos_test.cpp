// Rewarded videos end to end on the desktop's house ads: who may see one, which service
// shows it, what the caller hears and when, and how loads are retried.
#include <gtest/gtest.h>

#include <stdexcept>

#include "config/ad_settings.h"
#include "services/ads/house_ad_inventory.h"
#include "storage/prefs.h"
#include "support/ads_fixture.h"

namespace Lumora {
namespace {

using Outcome = RewardCallbackData;

class RewardedVideos : public AdsFixture {};

// Consent and six seconds are more than the mediation start needs, so the under-thirteen value
// alone keeps it down. HasRewardAdLoaded() has to say no even though the video network holds a
// loaded video; otherwise a child would be offered one.
TEST_F(RewardedVideos, AChildNeverHasAVideoAndMediationNeverStarts) {
  Consent();
  WritePref(PrefCatalog::IsUserThirteenBelow, 1);
  Start();
  Seconds(6);
  EXPECT_TRUE(videoAds().IsRewardedAdReady());  // the fallback has loaded all the same
  // The controller records that it has dealt with the start although the service was not
  // initialised, so this flag must not be read as meaning that mediation is running.
  EXPECT_TRUE(controller->mediationStarted());
  EXPECT_FALSE(ads->mediation().initialised());
  EXPECT_FALSE(controller->HasRewardAdLoaded());
}

TEST_F(RewardedVideos, BeforeConsentOnlyTheFallbackServesAndTheWaitHasNoLimit) {
  Start();
  Seconds(120);
  EXPECT_FALSE(controller->mediationStarted());
  EXPECT_FALSE(ads->mediation().initialised());
  EXPECT_TRUE(controller->HasRewardAdLoaded());  // from the video network alone
  Play();
  ASSERT_TRUE(player().IsShowing());
  EXPECT_FALSE(player().testBadge->activeSelf());  // a player's build: real videos, whatever the build type
  WatchToEnd();
  Frames(1);
  EXPECT_EQ(outcomes, std::vector<Outcome>{Outcome::Earned});
  EXPECT_EQ(AdController::NumberOfRewAdsViewed, 0);  // the fallback is not counted
  // The start delay ran out long ago, so consent was the one thing missing and a single frame is
  // enough. In the next test consent comes first and the delay decides.
  Consent();
  Frames(1);
  EXPECT_TRUE(ads->mediation().initialised());  // started the frame after both keys exist
}

// The two checks sit on either side of the limit: 2.4 s is short of 2.5 s, and 2.4 + 0.2 = 2.6 s
// is past it.
TEST_F(RewardedVideos, MediationWaitsTwoAndAHalfSecondsAfterStart) {
  Consent();
  Start();
  Seconds(2.4f);
  EXPECT_FALSE(ads->mediation().initialised());
  Seconds(0.2f);
  EXPECT_TRUE(ads->mediation().initialised());
}

// Which placements count as loaded, and the id that must be chosen from them.
struct PlacementCase {
  bool high, mid, low;
  const char* played;
};

class PlacementOrder : public AdsFixture, public ::testing::WithParamInterface<PlacementCase> {};

// The order is high, mid, low: with high false and the other two true, "Rewarded_Mid" is chosen
// although low is loaded as well.
TEST_P(PlacementOrder, TheHighestLoadedPlacementPlays) {
  Start();
  Seconds(2);  // every placement loaded
  VideoAdsManager& manager = videoAds();
  ASSERT_TRUE(manager.Rewarded_High_Loaded && manager.Rewarded_Mid_Loaded && manager.Rewarded_Low_Loaded);
  // The flags are overwritten only after all three loads have arrived, so no late load can set a
  // cleared one back to true before the choice is checked.
  manager.Rewarded_High_Loaded = GetParam().high;
  manager.Rewarded_Mid_Loaded = GetParam().mid;
  manager.Rewarded_Low_Loaded = GetParam().low;
  EXPECT_EQ(manager.GetRewardedAdIdToPlay(), GetParam().played);
  EXPECT_TRUE(manager.IsRewardedAdReady());
  // Taken after the three first loads, so a rise of exactly one shows that a single placement is
  // requested again, not the whole set.
  const int loadsBefore = ads->network().loadRequests();
  Play();
  WatchToEnd();
  Frames(1);
  EXPECT_EQ(ads->network().loadRequests(), loadsBefore + 1);  // the shown placement is loaded again
}

INSTANTIATE_TEST_SUITE_P(Placements, PlacementOrder,
                         ::testing::Values(PlacementCase{true, true, true, "Rewarded_Android"},
                                           PlacementCase{false, true, true, "Rewarded_Mid"},
                                           PlacementCase{false, false, true, "Rewarded_Low"}));

// Ids are compared character by character: a different case or a trailing space makes an id
// unknown.
TEST_F(RewardedVideos, PlacementIdsAreExact) {
  Start();
  EXPECT_TRUE(videoAds().isRewardedAdId("Rewarded_Mid"));
  EXPECT_FALSE(videoAds().isRewardedAdId("rewarded_mid"));
  EXPECT_FALSE(videoAds().isRewardedAdId("Rewarded_Mid "));
  // This id differs from "Rewarded_Android" by one letter's case. The test steps no time after
  // Start(), so a placement that was ready here would owe it to this notice.
  videoAds().OnAdLoaded("Rewarded_android");
  EXPECT_FALSE(videoAds().IsRewardedAdReady());
}

// One way for a spot to end. The expected count is 0 for the video network, whose views are not
// counted, and 1 for mediation even when nothing was earned, because it counts views and not
// rewards.
struct EndCase {
  const char* name;
  bool consent;  // with consent the mediation service serves, otherwise the video network
  bool watch;
  Outcome heard;
  int mediationCount;
};

class SpotEnds : public AdsFixture, public ::testing::WithParamInterface<EndCase> {};

// Follows one request from load to reload for both services and both endings. The close only
// records the outcome, and the next frame delivers it to the caller.
TEST_P(SpotEnds, TheCallerHearsOnceOnTheFrameAfterTheClose) {
  const EndCase& c = GetParam();
  if (c.consent) Consent();
  Start();
  // Long enough for the 2.5 s mediation delay and the load after it, so the same wait suits the
  // cases with and without consent.
  Seconds(4);
  ASSERT_TRUE(controller->HasRewardAdLoaded());
  const int loadsBefore = ads->network().loadRequests();
  Play();
  ASSERT_TRUE(player().IsShowing());
  EXPECT_FALSE(player().testBadge->activeSelf());
  EXPECT_EQ(Events("rew_ad_viewed"), 1);
  if (c.watch) WatchToEnd();
  else SkipSpot();
  EXPECT_FALSE(player().IsShowing());
  EXPECT_TRUE(outcomes.empty());  // never in the frame of the close
  Frames(1);
  EXPECT_EQ(outcomes, std::vector<Outcome>{c.heard});
  // Further frames would show up a second delivery of the same outcome; the list must still hold
  // one entry.
  Seconds(3);
  EXPECT_EQ(outcomes.size(), 1u);
  EXPECT_EQ(AdController::NumberOfRewAdsViewed, c.mediationCount);
  // The counter belongs to the video network, so it says nothing about reloads when mediation
  // served the spot.
  if (!c.consent) {
    EXPECT_EQ(ads->network().loadRequests(), loadsBefore + 1);  // reloaded either way
  }
  EXPECT_TRUE(controller->HasRewardAdLoaded());  // and a video is there again after the reload
}

TEST_F(RewardedVideos, TheTestModeSettingBadgesTheNetworksVideos) {
  const AdSettings kept = AdSettings::Current();
  // With the setting on, the network's video carries the badge; the tests that leave the settings
  // alone expect it hidden.
  AdSettings::Current().testMode = true;
  Start();
  Seconds(4);
  Play();
  ASSERT_TRUE(player().IsShowing());
  EXPECT_TRUE(player().testBadge->activeSelf());
  AdSettings::Current() = kept;
}

INSTANTIATE_TEST_SUITE_P(Ends, SpotEnds,
                         ::testing::Values(EndCase{"NetworkCompleted", false, true, Outcome::Earned, 0},
                                           EndCase{"NetworkSkipped", false, false, Outcome::NotEarned, 0},
                                           EndCase{"MediationRewarded", true, true, Outcome::Earned, 1},
                                           EndCase{"MediationClosedWithoutReward", true, false, Outcome::NotEarned, 1}),
                         [](const auto& param) { return std::string(param.param.name); });

// The close is raised by hand on the service, past the player, so the controller hears it with no
// reward before it. The caller must still get an answer, and that answer is NotEarned.
TEST_F(RewardedVideos, MediationClosedWithoutTheRewardedNotificationIsNotEarned) {
  Consent();
  Start();
  Seconds(4);
  Play();
  ads->mediation().onRewardedVideoAdClosed.Raise();  // the service closes without rewarding
  Frames(1);
  EXPECT_EQ(outcomes, std::vector<Outcome>{Outcome::NotEarned});
}

// The count lives in a static and in a stored value. The test follows it through a second screen,
// a pause, a quit and a new process: 1 after the first video, 2 after the second, and still 2 at
// the end.
TEST_F(RewardedVideos, TheVideoCountIsStoredAsItCountsAndCarriesAcrossScreens) {
  Consent();
  Start();
  Seconds(4);
  Play();
  WatchToEnd();
  // Read before any pause or quit, so the value must have been written at the moment of counting
  // and would survive a run that ends abruptly.
  EXPECT_EQ(ReadPref(PrefCatalog::NumberOfRewAdsViewed), 1);
  // The next screen's controller starts from the stored count.
  engine->Destroy(canvas);
  Frames(1);
  BuildScreen();
  Seconds(4);
  EXPECT_EQ(AdController::NumberOfRewAdsViewed, 1);
  Play();
  WatchToEnd();
  EXPECT_EQ(ReadPref(PrefCatalog::NumberOfRewAdsViewed), 2);
  // The engine's pause state is handed on to the mediation service in both directions.
  engine->SetPaused(true);
  EXPECT_TRUE(ads->mediation().paused());
  engine->SetPaused(false);
  EXPECT_FALSE(ads->mediation().paused());
  engine->RequestQuit();
  EXPECT_EQ(ReadPref(PrefCatalog::NumberOfRewAdsViewed), 2);
  // The next run starts from the stored count.
  AdController::ResetForNewProcess();
  BuildScreen();
  EXPECT_EQ(AdController::NumberOfRewAdsViewed, 2);
}

// The fallback network before consent, the mediation after it.
class SpotSources : public AdsFixture, public ::testing::WithParamInterface<bool> {};

// Once the spot has run to its end the reward is due, even if the player quits without pressing
// close. No frame is stepped between the quit and the check, so the payment has to happen within
// the quit itself.
TEST_P(SpotSources, ASpotWatchedToItsEndIsPaidWhenTheRunEndsBeforeClose) {
  if (GetParam()) Consent();
  Start();
  Seconds(4);
  Play();
  // Stops on the first frame at which the spot is over but still open; the cap of 60 * 20 = 1200
  // frames keeps a spot that never ends from hanging the test.
  for (int i = 0; i < 60 * 20 && !player().IsOver(); ++i) Frames(1);
  ASSERT_TRUE(player().IsShowing());
  engine->RequestQuit();
  EXPECT_EQ(outcomes, std::vector<Outcome>{Outcome::Earned});
}

INSTANTIATE_TEST_SUITE_P(Sources, SpotSources, ::testing::Values(false, true),
                         [](const auto& param) { return std::string(param.param ? "Mediation" : "Network"); });

TEST_F(RewardedVideos, ASpotLeftBeforeItsEndEarnsNothingWhenTheRunEnds) {
  Start();
  Seconds(4);
  Play();
  Seconds(2);
  ASSERT_TRUE(player().IsShowing());
  engine->RequestQuit();
  Frames(1);
  // Hearing nothing and hearing NotEarned once are both accepted. An Earned, or a second call,
  // fails.
  EXPECT_TRUE(outcomes.empty() || outcomes == std::vector<Outcome>{Outcome::NotEarned});
}

// There is room for one continuation. A request made during a spot replaces the waiting one but
// starts no new video, so when the spot ends the second caller hears NotEarned for a video it did
// not ask for.
TEST_F(RewardedVideos, ASecondRequestTakesOverButIsNotPaidForTheFirstCallersVideo) {
  Start();
  Seconds(2);
  std::vector<Outcome> first;
  controller->PlayRewardAd([&](Outcome o) { first.push_back(o); });
  Seconds(4);
  Play();  // while the first one's video shows
  EXPECT_EQ(Events("rew_ad_viewed"), 1);
  WatchToEnd();
  Frames(2);
  EXPECT_TRUE(first.empty());  // the first continuation was replaced
  EXPECT_EQ(outcomes, std::vector<Outcome>{Outcome::NotEarned});
  // The next request is an ordinary one again.
  Seconds(2);
  // The refusal applied to the taken-over video alone; this request starts its own spot and is
  // paid, which adds Earned after the earlier NotEarned.
  Play();
  WatchToEnd();
  Frames(1);
  EXPECT_EQ(outcomes, (std::vector<Outcome>{Outcome::NotEarned, Outcome::Earned}));
}

// When no video can be had, the request ends in a logged event and its continuation is dropped.
// Callers therefore cannot rely on being called back and should ask HasRewardAdLoaded() first.
TEST_F(RewardedVideos, NoSourceLogsTheFailureAndNeverCalls) {
  AdSettings none;
  none.fill = 0;
  Consent();
  Start(none);
  Seconds(5);
  EXPECT_FALSE(controller->HasRewardAdLoaded());
  Play();
  EXPECT_FALSE(player().IsShowing());
  EXPECT_EQ(Events("rew_ad_failed"), 1);
  // Longer than the fifteen-second retry interval, so a request that failed is not revived by
  // later loading either.
  Seconds(20);
  EXPECT_TRUE(outcomes.empty());
}

TEST_F(RewardedVideos, AContinuationThatThrowsIsContainedAndTheFlagsClear) {
  Start();
  Seconds(2);
  controller->PlayRewardAd([](Outcome) { throw std::runtime_error("caller broke"); });
  WatchToEnd();
  // The continuation throws inside this frame. The exception must not leave the engine step, and
  // both flags must be cleared despite it, or the next request would start with the state of this
  // one.
  Frames(1);
  EXPECT_FALSE(controller->_toRunUpdate);
  EXPECT_FALSE(controller->earned);
  Seconds(2);
  Play();
  WatchToEnd();
  Frames(1);
  EXPECT_EQ(outcomes, std::vector<Outcome>{Outcome::Earned});
}

// Each round asks for all three placements, so the counter moves in threes: 3 at 1.5 s, still 3 at
// 15.5 s, 6 at 17 s and 9 at 33 s.
TEST_F(RewardedVideos, AFailingPlacementIsTriedAgainEveryFifteenSeconds) {
  AdSettings failing;
  failing.failRate = 1;
  Start(failing);
  Seconds(1.5f);
  EXPECT_EQ(ads->network().loadRequests(), 3);
  Seconds(14);
  EXPECT_EQ(ads->network().loadRequests(), 3);
  Seconds(1.5f);
  EXPECT_EQ(ads->network().loadRequests(), 6);
  Seconds(16);
  EXPECT_EQ(ads->network().loadRequests(), 9);
  EXPECT_FALSE(videoAds().IsRewardedAdReady());
}

// With loads set to 8 s, the checks at 7.5 s and 8.5 s fall on either side of the arrival. There
// is no consent here, so the video network is the only source.
TEST_F(RewardedVideos, ASlowLoadIsReadyOnlyWhenItArrives) {
  AdSettings slow;
  slow.loadSeconds = 8;
  Start(slow);
  Seconds(7.5f);
  EXPECT_FALSE(controller->HasRewardAdLoaded());
  Seconds(1);
  EXPECT_TRUE(controller->HasRewardAdLoaded());
}

// Three layers are stacked: the screen's button, a dialog and the spot. Clicks and the back key
// must stop at the spot while it is up, and the key press that skips it must not also close the
// dialog.
TEST_F(RewardedVideos, TheSpotTakesTheInputFromEverythingBeneath) {
  Start();
  Seconds(2);
  dialogs->ShowDialog(DialogType::Ok, DialogShow::STACK);
  Seconds(1);
  Play();
  ClickAt({240, 500});  // where the screen's button sits, under the dialog and the spot
  Key(Key::Escape);     // too early to skip: nothing happens, and the dialog stays
  EXPECT_TRUE(player().IsShowing());
  EXPECT_TRUE(dialogs->IsDialogShowing());
  EXPECT_FALSE(player().skipButton->activeSelf());
  Seconds(HouseAdPlayer::kSkipAfterSeconds);
  EXPECT_TRUE(player().skipButton->activeSelf());
  Key(Key::Escape);  // now the back key skips
  EXPECT_FALSE(player().IsShowing());
  EXPECT_TRUE(dialogs->IsDialogShowing());
  EXPECT_FALSE(InputCover::IsUp());
  Frames(1);
  EXPECT_EQ(outcomes, std::vector<Outcome>{Outcome::NotEarned});
  EXPECT_EQ(screenClicks, 0);
}

TEST_F(RewardedVideos, TheCountdownRunsDownToClose) {
  Start();
  Seconds(2);
  Play();
  const float length = player().Length();
  EXPECT_GE(length, HouseAdPlayer::kMinSeconds);
  EXPECT_LE(length, HouseAdPlayer::kMaxSeconds);
  // The expected text drops the fraction: a length of 12.5 would read "Reward in 12 s".
  EXPECT_EQ(player().countdownText->text, "Reward in " + std::to_string(static_cast<int>(length)) + " s");
  EXPECT_FALSE(player().closeButton->activeSelf());
  Click(*player().closeButton);  // not offered yet: nothing
  EXPECT_TRUE(player().IsShowing());
  // At full length the reward is certain, so the close button appears and skip, which would
  // forfeit it, goes away.
  Seconds(length);
  EXPECT_EQ(player().countdownText->text, "Reward earned");
  EXPECT_TRUE(player().closeButton->activeSelf());
  EXPECT_FALSE(player().skipButton->activeSelf());
}

// The spot is still showing when the services go. They must clear their context pointers and lift
// the input cover themselves, since the screen outlives them.
TEST_F(RewardedVideos, TheServicesMayGoBeforeTheLastScreen) {
  // As at the end of a run: the services stop first, then the engine takes its screen down.
  Consent();
  Start();
  Seconds(4);
  ASSERT_TRUE(ads->mediation().initialised());
  Play();
  ads.reset();
  EXPECT_EQ(context.adMediation, nullptr);
  EXPECT_EQ(context.videoAdNetwork, nullptr);
  EXPECT_FALSE(InputCover::IsUp());
  engine.reset();
  // Taking the screen down with a request still pending must not call its continuation, whose
  // owner may already be gone.
  EXPECT_TRUE(outcomes.empty());
  EXPECT_EQ(context.rewardedAds, nullptr);
}

TEST_F(RewardedVideos, TheSpotPreviewsTheNextCityNotYetReachedAndTheJourneyOnceItIsDone) {
  struct Case {
    int world, subWorld;
    const char* kicker;
    const char* city;
  };
  // Both numbers count from zero, with five cities to a world: 5/4 is 5 * 5 + 4 = 29, the
  // thirtieth and last city, and 6/0 is 30, past the end.
  for (const Case& c :
       {Case{0, 0, "NEXT ON YOUR JOURNEY", "Manila"}, Case{0, 4, "NEXT ON YOUR JOURNEY", "Accra"},
        Case{5, 0, "NEXT ON YOUR JOURNEY", "Auckland"}, Case{5, 4, "THE LAST CITY OF YOUR JOURNEY", "Christchurch"},
        Case{6, 0, "YOUR JOURNEY IS COMPLETE", "All 30 cities"}}) {
    Prefs::SetUnlockedWorld(c.world);
    Prefs::SetUnlockedSubWorld(c.subWorld);
    const HouseAdInventory::Place place = HouseAdInventory::NextPlace();
    EXPECT_EQ(place.kicker, c.kicker) << c.world << "/" << c.subWorld;
    EXPECT_EQ(place.city, c.city) << c.world << "/" << c.subWorld;
  }
  // The stored progress is still 6/0 from the last case, so the spot itself must show the
  // completed journey.
  Start();
  Seconds(2);
  Play();
  EXPECT_EQ(player().kickerText->text, "YOUR JOURNEY IS COMPLETE");
  EXPECT_EQ(player().cityText->text, "All 30 cities");
}

TEST_F(RewardedVideos, TheFirstCloseOfHowToPlayForgetsWhenTheLastVideoStarted) {
  Start();
  Seconds(2);
  Play();
  // The video started about two seconds into the run; 1.9 leaves room for frame rounding.
  EXPECT_GT(AdController::lastAdTime, 1.9);
  // Marks the tutorial as not yet shown, which makes the close below the first one.
  WritePref(PrefCatalog::TutorialShown, 0);
  dialogs->ShowDialog(DialogType::HowtoPlay, DialogShow::OVER_CURRENT);
  Seconds(1);
  dialogs->CloseDialog(DialogType::HowtoPlay);
  EXPECT_EQ(AdController::lastAdTime, 0);
}

}  // namespace
}  // namespace Lumora
