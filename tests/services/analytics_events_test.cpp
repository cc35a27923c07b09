/*
 * Checks which event names each occasion in the game hands to the analytics service, and that a
 * failing or absent service does not disturb the caller. The table tests clear the fake's list
 * before a call and then compare the whole list, so an extra event or a wrong order fails as a
 * missing one does. The last test steps an engine to start the initializer and then answers the
 * pending start by hand, to separate the time before the answer from the time after it.
 */
#include <string>
#include <vector>

#include "engine/engine.h"
#include "services/analytics/analytics_events.h"
#include "services/analytics/analytics_initializer.h"
#include "services_fixture.h"

namespace Lumora {
namespace {

using Events = std::vector<std::string>;

class AnalyticsEventsTest : public ServicesFixture {};

// From 1 to 9 each return is reported, from 10 on only multiples of ten: 15 and 99 give an empty
// list, 130 gives returned_130_times.
TEST_F(AnalyticsEventsTest, PlayersTotalReturnsReportsTheFirstNineAndEveryTenth) {
  const std::pair<int, Events> cases[] = {
      {1, {"returned_1_times"}},     {9, {"returned_9_times"}},
      {10, {"returned_10_times"}},   {15, {}},
      {20, {"returned_20_times"}},   {99, {}},
      {130, {"returned_130_times"}},
  };
  for (const auto& [val, expected] : cases) {
    analytics.events.clear();
    AnalyticsEvents::PlayersTotalReturns(val);
    EXPECT_EQ(analytics.events, expected) << val;
  }
}

// The letter follows the world: A for 0, B for 1, C for 2 and the later ones tried here. A
// negative world gets no second event even at level 0, which does get one in world 0.
TEST_F(AnalyticsEventsTest, LevelCompletedAddsAWorldEventForSomeLevels) {
  struct Case {
    int world, subWorld;
    const char* city;
    int level;
    Events expected;
  };
  const Case cases[] = {
      {0, 0, "Jakarta", 0, {"Level_Completed", "A_Jakarta_0"}},
      {0, 3, "Lima", 7, {"Level_Completed", "A_Lima_7"}},
      {1, 0, "Oslo", 3, {"Level_Completed", "B_Oslo_3"}},
      {1, 0, "Oslo", 4, {"Level_Completed"}},
      {2, 1, "Cairo", 1, {"Level_Completed", "C_Cairo_1"}},
      {3, 0, "Quito", 6, {"Level_Completed", "C_Quito_6"}},
      {3, 0, "Quito", 5, {"Level_Completed"}},
      {7, 0, "Rome", 11, {"Level_Completed", "C_Rome_11"}},
      {-1, 0, "Nowhere", 1, {"Level_Completed"}},
      {-5, 0, "Nowhere", 0, {"Level_Completed"}},
  };
  for (const Case& c : cases) {
    analytics.events.clear();
    AnalyticsEvents::LevelCompleted(c.world, c.subWorld, c.city, c.level);
    EXPECT_EQ(analytics.events, c.expected) << c.world << "/" << c.level;
  }
}

TEST_F(AnalyticsEventsTest, EveryOtherEventHasItsName) {
  const std::pair<void (*)(), const char*> cases[] = {
      {AnalyticsEvents::RewardedAdViewed, "rew_ad_viewed"},
      {AnalyticsEvents::RewardedAdViewFailed, "rew_ad_failed"},
      {AnalyticsEvents::AdViewedForDailyRewardDouble, "ad_viewed_daily_double"},
      {AnalyticsEvents::AdViewedForSpinnerDouble, "ad_viewed_spinner_double"},
      {AnalyticsEvents::RewardedAdViewedAtHint, "hint_viewed_with_ad"},
      {AnalyticsEvents::HintPanelNoPressed, "hint_no_pressed"},
      {AnalyticsEvents::Below13User, "Below_13_user"},
  };
  for (const auto& [operation, name] : cases) {
    analytics.events.clear();
    operation();
    EXPECT_EQ(analytics.events, Events{name});
  }
}

TEST_F(AnalyticsEventsTest, AFailingOrMissingServiceNeverFailsTheCaller) {
  // The fake now fails on a logged event. The error must end up in the log and not in the caller.
  analytics.failing = true;
  EXPECT_NO_THROW(AnalyticsEvents::LevelCompleted(0, 0, "Jakarta", 0));
  EXPECT_NO_THROW(AnalyticsEvents::Below13User());
  EXPECT_TRUE(LoggedContaining("analytics down"));
  context.analytics = nullptr;
  EXPECT_NO_THROW(AnalyticsEvents::RewardedAdViewed());
}

TEST_F(AnalyticsEventsTest, TheInitializerCountsAnalyticsStartedWhateverTheCheckSays) {
  for (bool available : {true, false}) {
    // The flag is static and outlives the engine, so the second round would otherwise start with
    // the first round's result.
    AnalyticsInitializer::IsInitialized = false;
    Engine engine;
    engine.CreateObject("Analytics")->AddComponent<AnalyticsInitializer>();
    AnalyticsEvents::RewardedAdViewed();  // before the start completes: still handed on
    engine.Step(1.f / 60);
    ASSERT_TRUE(analytics.pendingStart);
    EXPECT_FALSE(AnalyticsInitializer::IsInitialized);
    // Called with true and then with false: the argument says whether the check passed, and the
    // flag must be set in both cases.
    analytics.pendingStart(available);
    EXPECT_TRUE(AnalyticsInitializer::IsInitialized);
    EXPECT_EQ(analytics.events.back(), "rew_ad_viewed");
  }
}

}  // namespace
}  // namespace Lumora
