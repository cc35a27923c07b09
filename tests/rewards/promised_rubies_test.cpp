// Rubies in flight survive the game stopping at any point: the journal is settled at the next
// start, completing a cut-off balance write and paying what was owed, exactly once.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/desktop/sqlite_prefs_store.h"
#include "rewards/currency/promised_rubies.h"
#include "rewards_fixture.h"
#include "storage/csecure_prefs.h"

namespace Lumora::RewardsTest {
namespace {

using PromisedRubiesTest = RewardsFixture;

struct StopCase {
  const char* name;
  const char* journal;  // as the last run left it; "" for none
  int coins;            // the balance the last run stored
  int expected;         // after the next start
};

class StoppedRunTest : public RewardsFixture, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StoppedRunTest, TheNextStartPaysExactlyWhatWasOwed) {
  const StopCase& c = GetParam();
  CurrencyController::SetBalance(c.coins);
  if (*c.journal) CSecurePrefs::SetString("rubies_in_flight", c.journal);
  PromisedRubies::SettleFromLastRun();
  EXPECT_EQ(CurrencyController::GetBalance(), c.expected);
  EXPECT_EQ(PromisedRubies::Pending(), 0);
  PromisedRubies::SettleFromLastRun();  // a second start pays nothing more
  EXPECT_EQ(CurrencyController::GetBalance(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(StopPoints, StoppedRunTest,
                         ::testing::Values(
                             // Seven promised, none landed.
                             StopCase{"RightAfterThePromise", "7 50", 50, 57},
                             // Three landed; the journal of the fourth was written, its balance write was not.
                             StopCase{"BetweenTheJournalAndTheBalance", "3 54", 53, 57},
                             // The last one landed; only the journal's removal was missing.
                             StopCase{"BeforeTheJournalWasRemoved", "0 57", 57, 57},
                             StopCase{"NothingInFlight", "", 57, 57},
                             // A damaged journal cannot say what was owed: the stored balance stands.
                             StopCase{"UnreadableJournal", "seven", 57, 57}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(PromisedRubiesTest, EveryBalanceWriteWhileRubiesFlyIsJournalledFirst) {
  flyController->FlyRubies(reward, 3, 0);
  EXPECT_EQ(CSecurePrefs::GetString("rubies_in_flight"), "3 50");
  CurrencyController::CreditBalance(10);  // another reward meanwhile
  EXPECT_EQ(CSecurePrefs::GetString("rubies_in_flight"), "3 60");
  EXPECT_TRUE(CurrencyController::DebitBalance(5));
  EXPECT_EQ(CSecurePrefs::GetString("rubies_in_flight"), "3 55");
  StepUntilLanded();
  EXPECT_EQ(CurrencyController::GetBalance(), 58);
  EXPECT_FALSE(CSecurePrefs::HasKey("rubies_in_flight"));
}

// The real thing: a game process on a real store is killed (SIGKILL) with rubies in the air.
TEST(PromisedRubiesCrashTest, AGameKilledMidFlightLosesNoRubyAndPaysNoneTwice) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("lumora-rubies-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  constexpr int kLandedBeforeKill = 3;

  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    SqlitePrefsStore disk(dir);
    ServiceContext services{.prefs = &disk};
    ServiceContext::Scope installed(services);
    Engine engine;
    engine.camera().SetScreenSize(480, 800);
    CoinFlyController* controller = CoinFlyController::Create(engine, RubyTemplates::MakeFlyingRuby);
    GameObject* canvas = UiBuilder::MakeCanvas(engine);
    RubyTemplates::MakeRubyBalance(canvas, kBalanceAt);
    GameObject* reward = UiBuilder::MakePanel(canvas, "Reward", kRewardAt, {60, 60}, {1, 1, 1, 1}, 0);
    engine.Step(FRAME);
    controller->FlyRubies(reward, 7, 0);
    for (int i = 0; i < 600 && CurrencyController::GetBalance() < 50 + kLandedBeforeKill; ++i) engine.Step(FRAME);
    raise(SIGKILL);  // no destructors, no clean-up: as if the power went
    _exit(3);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGKILL);

  auto disk = std::make_unique<SqlitePrefsStore>(dir);
  ServiceContext services{.prefs = disk.get()};
  ServiceContext::Scope installed(services);
  EXPECT_EQ(CurrencyController::GetBalance(), 50 + kLandedBeforeKill);  // what had landed
  EXPECT_EQ(PromisedRubies::Pending(), 7 - kLandedBeforeKill);
  PromisedRubies::SettleFromLastRun();
  EXPECT_EQ(CurrencyController::GetBalance(), 57);
  PromisedRubies::SettleFromLastRun();
  EXPECT_EQ(CurrencyController::GetBalance(), 57);
  disk.reset();
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace Lumora::RewardsTest
