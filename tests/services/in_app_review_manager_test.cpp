/*
 * Checks when the review manager starts a review flow and what it records about the outcome. The
 * manager compares the stored counters with a threshold in RemoteConfigValues, requests a flow,
 * launches it with the information it got back, and moves the threshold when either step fails.
 * The manager and the threshold are static state, so both are reset around each test. FinishGame
 * plays one round: it writes the counters, runs the check and lets the flow finish.
 */
#include "services/review/in_app_review_manager.h"
#include "engine/engine.h"
#include "services_fixture.h"
#include "storage/pref_access.h"
#include "storage/remote_config_values.h"

namespace Lumora {
namespace {

class InAppReviewManagerTest : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    InAppReviewManager::ResetForTest();
    RemoteConfigValues::ResetForTest();
    // Set after the reset, which would otherwise undo it.
    RemoteConfigValues::AskForReviewAtLevel = 7;
    context.review = &review;
  }
  void TearDown() override {
    InAppReviewManager::ResetForTest();
    RemoteConfigValues::ResetForTest();
    ServicesFixture::TearDown();
  }
  InAppReviewManager* MakeManager() {
    auto* manager = engine.CreateObject("Review")->AddComponent<InAppReviewManager>();
    // The step lets the new component start, which is when the run is counted.
    engine.Step(1.f / 60);
    return manager;
  }
  // A finished game: the counters the win screen keeps, then the check.
  bool FinishGame(InAppReviewManager& manager, int levelsCrossed, int gamesPlayed) {
    WritePref(PrefCatalog::TotalLevelsCrossed, levelsCrossed);
    WritePref(PrefCatalog::TotalGamesPlayed, gamesPlayed);
    bool asking = false;
    // The check reports through its argument whether it asks. That says nothing about success,
    // since a flow that later fails still returns true here.
    manager.CheckForReview(asking);
    // The flow is a request followed by a launch, and their answers arrive later. Two steps and
    // two queue runs give both their turn before the caller looks at the result.
    engine.Step(1.f / 60);
    engine.Step(1.f / 60);
    queue.RunPending();
    queue.RunPending();
    return asking;
  }
  // Declared before the fake service, which is built with this engine's main thread.
  Engine engine;
  LumoraTest::FakeReviewService review{engine.mainThread()};
};

// The manager keeps the count it found, 4, and stores 5 for the next run. The second manager must
// not raise it to 6.
TEST_F(InAppReviewManagerTest, EachRunIsCountedOnceAndOneManagerLives) {
  WritePref(PrefCatalog::TotalGamesForReview, 4);
  InAppReviewManager* first = MakeManager();
  EXPECT_EQ(InAppReviewManager::GetInstance(), first);
  EXPECT_EQ(first->_totalgamesPlayed, 4);
  EXPECT_EQ(ReadPref(PrefCatalog::TotalGamesForReview), 5);
  MakeManager();  // a second one removes itself
  EXPECT_EQ(InAppReviewManager::GetInstance(), first);
  EXPECT_EQ(ReadPref(PrefCatalog::TotalGamesForReview), 5);
  engine.LoadScene("Other", [](Engine&) {});
  engine.Step(1.f / 60);
  EXPECT_EQ(InAppReviewManager::GetInstance(), first);  // survives screen changes
}

TEST_F(InAppReviewManagerTest, TheFlowStartsAtTheReviewLevelAndEveryTwentiethGame) {
  InAppReviewManager* manager = MakeManager();
  review.launchError = 1;  // no flow succeeds, so later conditions still ask
  struct Case {
    int levels, games;
    bool asks;
  };
  // The level rule is an exact match: 7 asks, while 8 with 19 games does not. After that only the
  // game count decides: 20 and 40 ask, 41 does not.
  const Case cases[] = {{6, 6, false}, {7, 7, true}, {8, 19, false}, {9, 20, true}, {12, 40, true}, {13, 41, false}};
  int expectedRequests = 0;
  for (const Case& c : cases) {
    RemoteConfigValues::AskForReviewAtLevel = 7;  // a failure moved it; the test looks at each rule alone
    const bool asked = FinishGame(*manager, c.levels, c.games);
    EXPECT_EQ(asked, c.asks) << c.levels << "/" << c.games;
    // A bool adds 0 or 1, so the total grows only for the cases that ask.
    expectedRequests += c.asks;
    EXPECT_EQ(review.requests, expectedRequests) << c.levels << "/" << c.games;
  }
}

TEST_F(InAppReviewManagerTest, ASuccessfulFlowIsRememberedAndStopsTheChecksForTheRun) {
  InAppReviewManager* manager = MakeManager();
  EXPECT_TRUE(FinishGame(*manager, 7, 7));
  EXPECT_EQ(review.launches, 1);
  EXPECT_EQ(review.lastInfo.id, 7);  // the request's information is handed to the launch
  EXPECT_TRUE(InAppReviewManager::_hasAskedReview);
  EXPECT_EQ(ReadPref(PrefCatalog::HasIarShownBefore), 1);
  EXPECT_EQ(ReadPref(PrefCatalog::IarAskedSuccessfully), 1);
  // Level 7 and game 20 would meet both rules, so only the remembered success can hold this check
  // back.
  EXPECT_FALSE(FinishGame(*manager, 7, 20));
  EXPECT_EQ(review.requests, 1);
  manager->AskReviewManually();  // unconditional
  queue.RunPending();
  engine.Step(1.f / 60);
  EXPECT_EQ(review.requests, 2);
}

TEST_F(InAppReviewManagerTest, AFailureMakesTheThresholdTheLaunchCountPlusOne) {
  WritePref(PrefCatalog::TotalGamesForReview, 3);
  InAppReviewManager* manager = MakeManager();
  // The first round fails at the request, the second at the launch. Both must end with the same
  // threshold: the manager found 3 earlier runs, so it becomes 3 + 1 = 4, in the config value and
  // in the stored preference.
  for (auto [requestError, launchError] : {std::pair{2, 0}, std::pair{0, 5}}) {
    RemoteConfigValues::AskForReviewAtLevel = 7;
    review.requestError = requestError;
    review.launchError = launchError;
    EXPECT_TRUE(FinishGame(*manager, 7, 7));
    EXPECT_EQ(RemoteConfigValues::AskForReviewAtLevel, 4);
    EXPECT_EQ(ReadPref(PrefCatalog::AskReviewAtLevel), 4);
    EXPECT_FALSE(InAppReviewManager::_hasAskedReview);
    EXPECT_EQ(ReadPref(PrefCatalog::IarAskedSuccessfully), 0);
  }
  EXPECT_EQ(review.launches, 1);  // a failed request never launches
  // The moved threshold: 4 levels crossed now asks.
  review.requestError = review.launchError = 0;
  EXPECT_TRUE(FinishGame(*manager, 4, 5));
}

// The check still reports that it asks. The missing service is then handled as a failed flow, so 9
// earlier runs give a threshold of 10.
TEST_F(InAppReviewManagerTest, NoReviewServiceCountsAsAFailure) {
  context.review = nullptr;
  WritePref(PrefCatalog::TotalGamesForReview, 9);
  InAppReviewManager* manager = MakeManager();
  EXPECT_TRUE(FinishGame(*manager, 7, 7));
  EXPECT_EQ(RemoteConfigValues::AskForReviewAtLevel, 10);
}

}  // namespace
}  // namespace Lumora
