#include "board/level/word_region.h"
#include "board/wheel/pan.h"
#include "engine/fake_online_services.h"
#include "game_screen_fixture.h"
#include "screens/progress_text.h"
#include "services/review/in_app_review_manager.h"
#include "storage/pref_access.h"
#include "storage/remote_config_values.h"

namespace Lumora {
namespace {

// Leaving the win card reports the level and, for a first win, checks for a review.
struct WinServicesTest : GameScreenFixture {
  LumoraTest::FakeAnalytics analytics;
  LumoraTest::FakeReviewService review{engine.mainThread()};
  WinServicesTest() {
    InAppReviewManager::ResetForTest();
    RemoteConfigValues::ResetForTest();
    RemoteConfigValues::AskForReviewAtLevel = 1;  // the first level crossed asks
    context.analytics = &analytics;
    context.review = &review;
    engine.CreateObject("OnlineServices")->AddComponent<InAppReviewManager>();
  }
  ~WinServicesTest() override {
    InAppReviewManager::ResetForTest();
    RemoteConfigValues::ResetForTest();
  }
  void WinAndLeave() {
    for (const std::string& answer : WordRegion::instance->answers) {
      Type(answer);
      Frames(30);
    }
    Frames(90);
    engine.input().Push(KeyDown{Key::Enter, 0});
    Frames(20);
  }
};

TEST_F(WinServicesTest, AFirstWinReportsTheLevelAndAsksForAReview) {
  OpenLevel(0, 0, 0);
  WinAndLeave();
  const std::string city = CityName(0, 0);
  EXPECT_EQ(analytics.events, (std::vector<std::string>{"Level_Completed", "A_" + city + "_0"}));
  EXPECT_EQ(review.requests, 1);

  // The same level again: reported, but not a new level, so no review check.
  analytics.events.clear();
  OpenLevel(0, 0, 0);
  WinAndLeave();
  EXPECT_EQ(analytics.events, (std::vector<std::string>{"Level_Completed", "A_" + city + "_0"}));
  EXPECT_EQ(review.requests, 1);
}

}  // namespace
}  // namespace Lumora
