// A reward the player was shown as theirs is paid exactly once, however the run ends: the
// table left by the back key or with its screen, and the game killed (SIGKILL) while the
// reward is on screen or at the moment its rows are written. Each run is a real store on
// disk (so these run on the desktop only); the next start is another run over the same data dir.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input_event.h"
#include "engine/seeded_random.h"
#include "platform/desktop/sqlite_prefs_store.h"
#include "rewards/daily/daily_reward_view.h"
#include "rewards/daily/daily_rewards_manager.h"
#include "rewards/disk_run.h"
#include "rewards/gifts/gift_config.h"
#include "rewards/gifts/lucky_wheel.h"
#include "rewards/gifts/rewarded_video_dialog.h"
#include "rewards/notifications/notification_controller.h"
#include "rewards/notifications/push_notification_rewards_claim_panel.h"
#include "rewards/scoped_time_zone.h"
#include "storage/cutils_prefs.h"
#include "support/killed_run.h"
#include "ui/dialog.h"

namespace Lumora::RewardsTest {
namespace {

using LumoraTest::KilledRun;
using LumoraTest::KillHere;
using LumoraTest::Report;
using LumoraTest::RunKilled;

// Follows money owed from one run of the game to the next over a single data directory. A test
// lets a run show or win something, ends it by leaving the screen or by a kill, then opens a new
// DiskRun on the same directory and compares the balance with the first one plus the prize. A
// killed run can only pass integers back through report, so the checks on it are made afterwards
// by the test. Runs that end normally sit in their own blocks, so each is closed before the next
// opens the store.
constexpr double kDayOne = LocalSecondsOf(2026, 5, 10, 9, 30);
// The same local time on the next calendar day; the UTC zone in the fixture has no clock change
// that could make a day longer or shorter than 86400 seconds.
constexpr double kDayTwo = kDayOne + 86400;
constexpr int kFirstBalance = 50;

class RewardsOwedTest : public ::testing::Test {
 protected:
  // Both are statics that outlive a test. A ready flag left set would hold back the daily table,
  // and a changed config would alter the prizes.
  RewardsOwedTest() {
    PushNotificationRewardsClaimPanel::PushNotificationRewardReady = false;
    GiftConfig::Config = GiftConfig{};
  }

  // The home screen's daily table on `run`.
  static DailyRewardsManager* StartHome(DiskRun& run) {
    // The table lives under its own object, so a test can destroy the home screen and leave the
    // canvas and the run alive.
    GameObject* home = run.engine.CreateObject("Home", run.canvas);
    auto* manager = home->AddComponent<DailyRewardsManager>();
    DailyRewardView::Build(home, *manager);
    run.engine.Step(DiskRun::kFrame);
    return manager;
  }
  static bool TableUp(const DailyRewardsManager& manager) {
    return manager.DailyRewardTable && manager.DailyRewardTable->ActiveInHierarchy();
  }
  // A first run on day one: the game sees the date, no table.
  void SeeDayOne() {
    // The table does not come on the very first run, so the daily tests need this one to make day
    // two a return. The run ends with the function, leaving the date on disk for the next.
    DiskRun run(dir.path, kDayOne);
    StartHome(run);
    run.StepSeconds(1.5f);
  }
  // Each call is itself another start of the game, so anything still owed is paid before the
  // balance is read. No home screen is built, so no daily table can add to it. Called twice, it
  // also shows that a second start pays nothing more.
  int BalanceOnDisk() {
    DiskRun run(dir.path, kDayTwo + 3600);
    run.StepSeconds(3);
    return CurrencyController::GetBalance();
  }

  ScopedTimeZone zone{"UTC"};
  DiskRunDir dir;
};

enum class LeaveBy { BackKey, ScreenGoes };

class DailyTableLeftTest : public RewardsOwedTest, public ::testing::WithParamInterface<LeaveBy> {};

TEST_P(DailyTableLeftTest, LeavingTheTableUnclaimedPaysTheDayOnce) {
  SeeDayOne();
  {
    DiskRun run(dir.path, kDayTwo);
    DailyRewardsManager* manager = StartHome(run);
    run.StepSeconds(1.5f);
    ASSERT_TRUE(TableUp(*manager));
    // Fixes the prize before leaving: the later 55 is then the 50 of a new store plus exactly
    // these 5.
    ASSERT_EQ(manager->_numberOfRubiesWon, 5);
    if (GetParam() == LeaveBy::BackKey) {
      run.engine.input().Push(KeyDown{Key::Escape, 0});
      run.StepSeconds(1);
      EXPECT_FALSE(TableUp(*manager));
    } else {
      // Takes the manager and its table away, so neither pointer is used afterwards; only the
      // balance is checked.
      run.engine.Destroy(&manager->gameObject());
      run.StepSeconds(1);
    }
    // Checked while the run is still alive: leaving pays at once rather than at the next start.
    // The check on disk then shows that the start adds nothing, 55 both times.
    EXPECT_EQ(CurrencyController::GetBalance(), kFirstBalance + 5);
  }
  EXPECT_EQ(BalanceOnDisk(), kFirstBalance + 5);
}

INSTANTIATE_TEST_SUITE_P(Ways, DailyTableLeftTest, ::testing::Values(LeaveBy::BackKey, LeaveBy::ScreenGoes),
                         [](const auto& param) { return param.param == LeaveBy::BackKey ? "BackKey" : "ScreenGoes"; });

struct DailyKill {
  const char* name;
  bool claim;          // claimed before the kill (its rubies flying)
  float secondsAfter;  // how long after the table showed (or the claim) the kill comes
};

class DailyKilledTest : public RewardsOwedTest, public ::testing::WithParamInterface<DailyKill> {};

TEST_P(DailyKilledTest, AKilledRunOwesTheDayAndTheNextStartPaysItOnce) {
  const DailyKill c = GetParam();
  SeeDayOne();
  // The body ends in KillHere, and a gtest failure recorded inside it would be lost with the
  // killed process, so it reports values instead of checking them.
  const KilledRun killed = RunKilled([&](const Report& report) {
    DiskRun run(dir.path, kDayTwo);
    DailyRewardsManager* manager = StartHome(run);
    run.StepSeconds(1.5f);
    // -1 stands for no table, which keeps a table that never came apart from one with the wrong
    // prize.
    report(TableUp(*manager) ? manager->_numberOfRubiesWon : -1);
    if (c.claim) manager->ClaimRewardPressed();
    run.StepSeconds(c.secondsAfter);
    report(CurrencyController::GetBalance());
    KillHere();
  });
  ASSERT_TRUE(killed.killed);
  ASSERT_EQ(killed.reported.size(), 2u);
  ASSERT_EQ(killed.reported[0], 5) << "the table showed day 1";
  if (c.claim) {
    EXPECT_GT(killed.reported[1], kFirstBalance) << "some rubies had landed before the kill";
  }
  {
    DiskRun next(dir.path, kDayTwo + 60);
    // Read before any frame is stepped or the home screen is built, so the debt is settled by the
    // start itself. If two of the five rubies had landed, 52 was stored and the other 3 are added
    // here, giving 55.
    EXPECT_EQ(CurrencyController::GetBalance(), kFirstBalance + 5);
    DailyRewardsManager* manager = StartHome(next);
    next.StepSeconds(1.5f);
    EXPECT_FALSE(TableUp(*manager)) << "the day's table was shown already";
  }
  EXPECT_EQ(BalanceOnDisk(), kFirstBalance + 5);
}

INSTANTIATE_TEST_SUITE_P(Moments, DailyKilledTest,
                         ::testing::Values(DailyKill{"WhileTheTableIsUp", false, 2.f},
                                           DailyKill{"MidClaimFlight", true, 1.2f}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(RewardsOwedTest, AVideoRewardShownIsPaidAfterAKill) {
  const KilledRun killed = RunKilled([&](const Report& report) {
    DiskRun run(dir.path, kDayOne);
    run.dialogs->baseDialogs[static_cast<size_t>(DialogType::RewardedVideo)] = RewardedVideoDialog::Make;
    auto* dialog = dynamic_cast<RewardedVideoDialog*>(run.dialogs->GetDialog(DialogType::RewardedVideo));
    dialog->SetAmount(25);
    run.dialogs->ShowDialog(dialog, DialogShow::REPLACE_CURRENT);
    // Nobody closes the dialog. The reports confirm that it was up and the balance still 50, so
    // the 25 can only come from a later start.
    run.StepSeconds(2);
    report(dialog->IsShowing() ? 1 : 0);
    report(CurrencyController::GetBalance());
    KillHere();
  });
  ASSERT_TRUE(killed.killed);
  ASSERT_EQ(killed.reported, (std::vector<int>{1, kFirstBalance}));
  EXPECT_EQ(BalanceOnDisk(), kFirstBalance + 25);
  EXPECT_EQ(BalanceOnDisk(), kFirstBalance + 25);
}

struct WheelKill {
  const char* name;
  const char* atWriteOf;  // the row whose write kills the run; "" to kill mid-spin
};

class WheelKilledTest : public RewardsOwedTest, public ::testing::WithParamInterface<WheelKill> {};

TEST_P(WheelKilledTest, ASpinIsEitherPaidOrNotTakenNeverLost) {
  const WheelKill c = GetParam();
  const KilledRun killed = RunKilled([&](const Report& report) {
    DiskRun run(dir.path, kDayOne);
    LuckyWheel* wheel = LuckyWheel::Open(*run.dialogs);
    run.StepSeconds(0.5f);
    // Armed after the wheel is open, so writes made while opening it cannot set off the kill.
    if (*c.atWriteOf) run.KillAtWriteOf(c.atWriteOf);
    wheel->SpinFree();
    // The prize is fixed when the spin starts, not when the wheel stops. A kill during SpinFree's
    // writes comes before this report, so an empty list means the spin was never completely
    // stored.
    report(GiftConfig::Config.wheelSegments[static_cast<size_t>(wheel->PrizeSegment())].rubies);
    run.StepSeconds(2);
    report(wheel->Spinning() ? 1 : 0);
    KillHere();
  });
  ASSERT_TRUE(killed.killed);
  DiskRun next(dir.path, kDayOne + 60);
  next.StepSeconds(1);
  const int paid = CurrencyController::GetBalance() - kFirstBalance;
  if (*c.atWriteOf) {
    // Killed while the spin was being stored: all of it or none of it.
    if (killed.reported.empty()) {
      // None of it: no rubies, and the free spin is still there to take. A spin used up without
      // its prize would fail here.
      EXPECT_EQ(paid, 0);
      EXPECT_TRUE(LuckyWheel::FreeSpinAvailable());
    } else {
      EXPECT_EQ(paid, killed.reported[0]);
      EXPECT_FALSE(LuckyWheel::FreeSpinAvailable());
    }
  } else {
    // The prize is not fixed by the test, so the first value is compared with itself; what counts
    // is that two values came and that the wheel was still turning.
    ASSERT_EQ(killed.reported, (std::vector<int>{killed.reported.at(0), 1})) << "killed while the wheel turned";
    EXPECT_EQ(paid, killed.reported[0]);
    EXPECT_FALSE(LuckyWheel::FreeSpinAvailable());
  }
}

INSTANTIATE_TEST_SUITE_P(Moments, WheelKilledTest,
                         ::testing::Values(WheelKill{"TwoSecondsIntoTheSpin", ""},
                                           WheelKill{"AtTheSpinTime", "free_spin_time"},
                                           WheelKill{"AtTheSecondSpinFlag", "spinner_second_spin"},
                                           WheelKill{"AtTheJournal", "rubies_in_flight"}),
                         [](const auto& param) { return std::string(param.param.name); });

// The return after 100 hours pays the 96-hour gift (6 rubies); the run that pays it is killed
// at the write of each row it changes, then the game starts twice more.
class AbsenceKilledTest : public RewardsOwedTest, public ::testing::WithParamInterface<const char*> {
 protected:
  static NotificationController* StartNotices(DiskRun& run) {
    GameObject* root = run.engine.CreateObject("Notifications", run.canvas);
    auto* controller = root->AddComponent<NotificationController>();
    // Set before the first step, so the controller never runs a frame with another gift.
    controller->randomGift = [] { return 6; };
    run.engine.Step(DiskRun::kFrame);
    return controller;
  }
};

TEST_P(AbsenceKilledTest, AnAbsenceIsPaidOnceWhereverTheReturnIsKilled) {
  {
    DiskRun left(dir.path, kDayOne);
    StartNotices(left)->OutGame();
  }
  const double back = kDayOne + 100 * 3600.0;
  const KilledRun killed = RunKilled([&](const Report&) {
    DiskRun run(dir.path, back);
    // Armed before the controller exists, to catch the writes of its very first frame, which is
    // why StartNotices is not used here.
    run.KillAtWriteOf(GetParam());
    GameObject* root = run.engine.CreateObject("Notifications", run.canvas);
    root->AddComponent<NotificationController>()->randomGift = [] { return 6; };
    run.StepSeconds(3);
    KillHere();
  });
  ASSERT_TRUE(killed.killed);
  // The first start pays if the killed run had not stored its payment; the second must find
  // nothing left to pay. Starting 60 and 120 seconds after the return, they would still see an
  // absence of over 100 hours if the leaving time had stayed on disk.
  for (int start = 0; start < 2; ++start) {
    DiskRun run(dir.path, back + 60 * (start + 1));
    StartNotices(run);
    run.StepSeconds(3);
  }
  EXPECT_EQ(BalanceOnDisk(), kFirstBalance + 6);
}

INSTANTIATE_TEST_SUITE_P(Rows, AbsenceKilledTest,
                         ::testing::Values("coins", "rubies_in_flight", "is_noti_1_enabled", "is_noti_2_enabled",
                                           "out_game_time"),
                         [](const auto& param) { return std::string(param.param); });

}  // namespace
}  // namespace Lumora::RewardsTest
