// The ready reward: the notice's wait by the hour of leaving, the item cycle, and the offer
// on a return after the wait.
#include <gtest/gtest.h>

#include "engine/widgets.h"
#include "rewards/notification_fixture.h"
#include "storage/pref_access.h"
#include "ui/text_block.h"

namespace Lumora::RewardsTest {
namespace {
using namespace PrefCatalog;

TEST(PushNotificationDrevakWait, EveningWaitsADayOtherwiseUntilNine) {
  const std::pair<int, double> cases[] = {{0, 21}, {9, 12}, {18, 3}, {19, 24}, {20, 24}, {23, 24}};
  for (auto [hour, wait] : cases) EXPECT_EQ(PushNotificationDrevak::WaitHours(hour), wait) << hour;
}

class PushNotificationDrevakTest : public NotificationFixture {};

TEST_F(PushNotificationDrevakTest, LeavingAtTwentyOrNineSchedulesTheNoticeADayOrTwelveHoursOn) {
  StartRun();
  for (auto [hour, wait, title] : {std::tuple{20, 24.0, "Trivia Unlocked"}, std::tuple{9, 12.0, "Balloon Ready"},
                                   std::tuple{9, 12.0, "Spinner Unlocked"}}) {
    clock.now = LocalSecondsOf(2026, 3, 2, hour);
    controller->OutGame();
    const auto& ready = notifier.sent.back();
    EXPECT_EQ(ready.notification.title, title);
    EXPECT_EQ(ready.delaySeconds, wait * 3600);
    EXPECT_EQ(ReadPref(WaitTimeFromLastOpen), wait);
    controller->InGame();
  }
  EXPECT_EQ(ReadPref(CurrentRewardPrefs), 0);
}

TEST_F(PushNotificationDrevakTest, AReturnAfterTheWaitOffersTheSpinnerAndSpinOpensTheWheel) {
  WritePref(CurrentRewardPrefs, 2);  // the next leaving offers the spinner
  StartRun();
  clock.now = LocalSecondsOf(2026, 3, 2, 20);
  controller->OutGame();
  EndRun();
  clock.now += 25 * 3600;
  int opened = 0;
  PushNotificationRewardsClaimPanel::openLuckyWheel = [&opened] { ++opened; };
  StartRun();
  EXPECT_TRUE(PushNotificationRewardsClaimPanel::PushNotificationRewardReady);
  EXPECT_TRUE(panel->Offering());
  EXPECT_EQ(panel->OfferText(), "Spinner is ready. Spin and get rewards.");
  EXPECT_EQ(panel->OfferButton(), "Spin");
  EXPECT_TRUE(notifier.sent.empty());
  panel->ClaimButtonPressed();
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(panel->Offering());
}

TEST_F(PushNotificationDrevakTest, QuizAndBalloonOffersAndNoOfferBeforeTheWait) {
  struct Case {
    int storedItem;  // the next leaving takes the one after
    double awayHours;
    bool offered;
    const char* text;
  };
  for (const Case c : {Case{0, 30, true, "Quiz is ready. Get more rewards by giving the correct answer."},
                       Case{0, 23, false, ""}, Case{1, 30, false, ""}}) {
    store->DeleteAll();
    PushNotificationRewardsClaimPanel::PushNotificationRewardReady = false;
    PushNotificationDrevak::ShowBaloon = false;
    WritePref(CurrentRewardPrefs, c.storedItem);
    clock.now = LocalSecondsOf(2026, 3, 2, 20);
    StartRun();
    controller->OutGame();
    EndRun();
    clock.now += c.awayHours * 3600;
    StartRun();
    EXPECT_EQ(PushNotificationRewardsClaimPanel::PushNotificationRewardReady, c.offered) << c.storedItem;
    if (c.offered) {
      EXPECT_EQ(panel->OfferText(), c.text);
      EXPECT_EQ(panel->OfferButton(), "Start");
    }
    // Item 2 is the balloon: no panel, the board's balloon is told.
    EXPECT_EQ(PushNotificationDrevak::ShowBaloon, c.storedItem == 1);
    EndRun();
  }
}

TEST_F(PushNotificationDrevakTest, WithoutTheWheelTheClaimSaysItIsComing) {
  StartRun();
  panel->ShowSpinnerReady();
  panel->ClaimButtonPressed();
  EXPECT_FALSE(panel->Offering());
  // Claimed or not, the offer of this run keeps the daily table for the next start.
  EXPECT_TRUE(PushNotificationRewardsClaimPanel::PushNotificationRewardReady);
  // With no dialog stack on this screen the placeholder has nowhere to go and nothing breaks.
  engine.Step(FRAME);
}

// The spinner or the quiz claimed from the offer: it opens, and the flag stays set, so the daily
// table waits for the next start rather than coming in this run.
TEST_F(PushNotificationDrevakTest, AClaimedOfferKeepsTheDailyTableForTheNextStart) {
  int wheels = 0, quizzes = 0;
  PushNotificationRewardsClaimPanel::openLuckyWheel = [&wheels] { ++wheels; };
  PushNotificationRewardsClaimPanel::openRiddleQuiz = [&quizzes] { ++quizzes; };
  StartRun();
  for (const bool quiz : {false, true}) {
    PushNotificationRewardsClaimPanel::PushNotificationRewardReady = false;
    if (quiz) panel->ShowQuizReady();
    else panel->ShowSpinnerReady();
    ASSERT_TRUE(PushNotificationRewardsClaimPanel::PushNotificationRewardReady);
    panel->ClaimButtonPressed();
    EXPECT_TRUE(PushNotificationRewardsClaimPanel::PushNotificationRewardReady) << (quiz ? "quiz" : "spinner");
  }
  EXPECT_EQ(wheels, 1);
  EXPECT_EQ(quizzes, 1);
  PushNotificationRewardsClaimPanel::openLuckyWheel = nullptr;
  PushNotificationRewardsClaimPanel::openRiddleQuiz = nullptr;
}

}  // namespace
}  // namespace Lumora::RewardsTest
