// Leaving and coming back: the notices sent, what an absence pays, and that it pays once.
#include <gtest/gtest.h>

#include "engine/prefs_store.h"
#include "rewards/notification_fixture.h"
#include "storage/cutils_prefs.h"
#include "storage/pref_access.h"
#include "storage/prefs.h"

namespace Lumora::RewardsTest {
namespace {
using namespace PrefCatalog;

constexpr double kHour = 3600;

class NotificationControllerTest : public NotificationFixture {};

TEST_F(NotificationControllerTest, LeavingWithoutALevelSendsRubyGiftsAtEveryStep) {
  StartRun();
  controller->OutGame();
  ASSERT_EQ(notifier.sent.size(), 8u);  // and the ready reward's notice last
  const double hours[] = {72, 48, 96, 168, 240, 360, 720};
  for (std::size_t i = 0; i < 7; ++i) {
    const auto& sent = notifier.sent[i];
    EXPECT_EQ(sent.notification.title, "Ruby gift");
    EXPECT_EQ(sent.delaySeconds, hours[i] * kHour);
    EXPECT_EQ(sent.notification.iconColor, (Color{0, 0.6f, 1, 1}));
    EXPECT_EQ(sent.notification.smallIcon, "Message");
  }
  // The gifts are 5, 6, 7, 5, ... in this run; the last five are kept for the return.
  EXPECT_EQ(notifier.sent[2].notification.text, "You got 7 free rubies. Let's play and challenge yourself");
  EXPECT_EQ(ReadPref(Noti3Ruby), 7);
  EXPECT_EQ(ReadPref(Noti7Ruby), 5);
  EXPECT_EQ(CUtils::GetActionTime("out_game"), clock.now);
}

TEST_F(NotificationControllerTest, AbsencesPayTheGiftsTheyPassedOnceWithAToast) {
  struct Case {
    double hours;
    int paid;  // the gifts stored on leaving: 7, 5, 6, 7, 5 for 96 .. 720 h
  };
  for (const Case c : {Case{95, 0}, Case{100, 7}, Case{200, 12}, Case{719, 25}, Case{800, 30}}) {
    store->DeleteAll();
    CurrencyController::SetBalance(0);
    nextGift = 0;
    StartRun();
    controller->OutGame();
    EndRun();
    clock.now += c.hours * kHour;
    StartRun();
    EXPECT_EQ(CurrencyController::GetBalance(), c.paid) << c.hours;
    EXPECT_EQ(controller->toast->IsShowing(), c.paid > 0) << c.hours;
    if (c.paid > 0) {
      EXPECT_EQ(controller->toast->Text(), "You got " + std::to_string(c.paid) + " free rubies");
      EXPECT_TRUE(controller->Confetti->activeSelf());
      StepSeconds(2.6f);
      EXPECT_FALSE(controller->Confetti->activeSelf());
    }
    EndRun();
    // A run that ends without leaving properly (a crash) does not pay the same absence again.
    clock.now += kHour;
    StartRun();
    EXPECT_EQ(CurrencyController::GetBalance(), c.paid) << c.hours;
    EXPECT_FALSE(controller->toast->IsShowing());
    EndRun();
  }
}

TEST_F(NotificationControllerTest, AClockMovedBackOrAStampFromTheFutureCrashesNothingAndPaysNothing) {
  // The stamp from long before comes first: once an absence is paid up to now, hours before
  // that are paid for.
  for (double stamp : {-1e300, clock.now + 5 * kHour, 1e300}) {
    CurrencyController::SetBalance(0);
    WritePref(Noti3Ruby, 7);
    WritePref(Noti7Ruby, 7);
    CUtils::SetActionTime("out_game", stamp);
    StartRun();
    const int expected = stamp < 0 ? 14 : 0;  // from long before: the longest step, not more
    EXPECT_EQ(CurrencyController::GetBalance(), expected) << stamp;
    EXPECT_FALSE(Absence::Read()) << "settled";
    EndRun();
  }
}

TEST_F(NotificationControllerTest, ReturningCancelsTheNoticesAndSettlesTheAbsence) {
  StartRun();
  controller->OutGame();
  EXPECT_FALSE(notifier.sent.empty());
  controller->InGame();
  EXPECT_TRUE(notifier.sent.empty());
  EXPECT_FALSE(store->HasKey("out_game_time"));
  // A second InGame while in the game does nothing more.
  const int cancels = notifier.cancels;
  controller->InGame();
  EXPECT_EQ(notifier.cancels, cancels);
}

TEST_F(NotificationControllerTest, PauseLeavesAndResumeReturns) {
  StartRun();
  engine.SetPaused(true);
  EXPECT_FALSE(controller->ingame);
  EXPECT_TRUE(store->HasKey("out_game_time"));
  engine.SetPaused(false);
  EXPECT_TRUE(controller->ingame);
  EXPECT_FALSE(store->HasKey("out_game_time"));
}

struct LetterCase {
  std::vector<std::string> progress;
  int numPass;
  std::optional<std::pair<int, int>> cell;
};

TEST(NotificationLetters, TheLastHiddenLetterIsNeverGivenAway) {
  const LetterCase cases[] = {
      {{"111", "100", "000"}, 0, std::pair{1, 1}},
      {{"111", "100", "000"}, 1, std::pair{1, 2}},
      {{"111", "100", "000"}, 2, std::pair{2, 0}},
      {{"111", "100", "000"}, 3, std::nullopt},  // would leave one of the last two
      {{"111", "100", "000"}, 4, std::nullopt},  // the last one
      {{"111", "110", "110"}, 0, std::nullopt},  // two hidden cells
      {{"111", "110", "100"}, 0, std::pair{1, 2}},
      {{"111", "111"}, 0, std::nullopt},
      {{}, 0, std::nullopt},
  };
  for (const LetterCase& c : cases)
    EXPECT_EQ(NotificationController::GetUnlockLetterIndex(c.progress, c.numPass), c.cell)
        << c.progress.size() << " rows, pass " << c.numPass;
}

TEST_F(NotificationControllerTest, LettersOfTheLevelInPlayAreSentAndUnlockedAfterTheirWait) {
  UseFrontierLevel("tact", "cat|act|tact");  // on the board: ACT, CAT, TACT
  Prefs::SetLevelProgress({"111", "100", "0000"});
  StartRun();
  controller->OutGame();
  ASSERT_GE(notifier.sent.size(), 2u);
  EXPECT_EQ(notifier.sent[0].notification.title, "Unlock letter");
  EXPECT_EQ(notifier.sent[0].notification.text, "We unlocked a letter A for you. Open the game and continue :)");
  EXPECT_EQ(notifier.sent[0].delaySeconds, 72 * kHour);
  EXPECT_EQ(notifier.sent[1].notification.text, "We unlocked a letter T for you. Open the game and continue :)");
  EXPECT_EQ(notifier.sent[1].delaySeconds, 48 * kHour);
  EXPECT_EQ(notifier.sent[2].notification.title, "Ruby gift");
  EXPECT_EQ(notifier.sent.size(), 8u);  // no ruby gifts in the letters' place; the ready notice
  EndRun();
  clock.now += 80 * kHour;
  StartRun();
  EXPECT_EQ(Prefs::GetLevelProgress(), (std::vector<std::string>{"111", "111", "0000"}));
  EXPECT_EQ(ReadPref(IsNoti1Enabled), 0);
  EXPECT_EQ(ReadPref(IsNoti2Enabled), 0);
}

TEST_F(NotificationControllerTest, ALevelWithTwoHiddenCellsUnlocksNothing) {
  UseFrontierLevel("cat", "cat|act");
  Prefs::SetLevelProgress({"111", "100"});
  StartRun();
  controller->OutGame();
  EXPECT_EQ(notifier.Titles()[0], "Ruby gift");
  EXPECT_EQ(notifier.Titles()[1], "Ruby gift");
  EXPECT_EQ(ReadPref(IsNoti1Enabled), 0);
  EndRun();
  clock.now += 100 * kHour;
  StartRun();
  EXPECT_EQ(Prefs::GetLevelProgress(), (std::vector<std::string>{"111", "100"}));
}

}  // namespace
}  // namespace Lumora::RewardsTest
