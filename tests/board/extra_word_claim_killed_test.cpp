// A claim is killed (SIGKILL) at the write of each of its rows, on a real store; the next start
// claims what is left. Desktop only: the store is SQLite.
#include "board/bonus/extra_word_dialog.h"
#include "extra_word_dialog_parts.h"
#include "platform/desktop/sqlite_prefs_store.h"
#include "rewards/currency/currency_controller.h"
#include "rewards/disk_run.h"
#include "storage/prefs.h"
#include "support/killed_run.h"

namespace Lumora::BoardTest {
namespace {

// A claim is one commit: the game killed at the write of any of its rows has either paid
// the claim and spent its points, or done neither, so the next start claims it once.
class ExtraWordClaimKilledTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ExtraWordClaimKilledTest, TheNextStartHasPaidTheClaimOnceOrLetsItBeClaimedOnce) {
  using RewardsTest::DiskRun;
  constexpr double kNow = 1'790'000'000;
  RewardsTest::DiskRunDir dir;
  {
    DiskRun run(dir.path, kNow);
    Prefs::SetExtraProgress(5);
    Prefs::SetExtraTarget(5);
  }
  const LumoraTest::KilledRun killed = LumoraTest::RunKilled([&](const LumoraTest::Report&) {
    DiskRun run(dir.path, kNow);
    run.KillAtWriteOf(GetParam());
    ExtraWordDialog* claim = MakeDialog(run.canvas);
    run.StepSeconds(0.1f);
    claim->Claim();
    run.StepSeconds(0.3f);
    LumoraTest::KillHere();
  });
  ASSERT_TRUE(killed.killed);
  DiskRun next(dir.path, kNow + 60);
  ExtraWordDialog* claim = MakeDialog(next.canvas);
  next.StepSeconds(0.1f);
  claim->Claim();  // claims only what the killed run did not
  next.StepSeconds(3);
  EXPECT_EQ(CurrencyController::GetBalance(), 55);
  EXPECT_EQ(Prefs::ExtraProgress(), 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, ExtraWordClaimKilledTest,
                         ::testing::Values("extra_progress", "rubies_in_flight", "coins"),
                         [](const auto& param) { return std::string(param.param); });

}  // namespace
}  // namespace Lumora::BoardTest
