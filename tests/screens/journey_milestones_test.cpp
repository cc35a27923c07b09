// The journey's milestones through the real screens: a finished city's stamp card and its
// prize (a world's too at a world's last city), then the new city's arrival card; each once.
// And the prize across a kill: the game killed while the card shows, then again while its
// rubies fly, pays the prize exactly once.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/widgets.h"
#include "game_screen_fixture.h"
#include "platform/desktop/sqlite_prefs_store.h"
#include "rewards/currency/coin_fly_controller.h"
#include "rewards/currency/currency_controller.h"
#include "rewards/currency/promised_rubies.h"
#include "rewards/currency/ruby_templates.h"
#include "rewards/journey/city_stamps.h"
#include "screens/milestones/arrival_card.h"
#include "screens/milestones/stamp_card.h"
#include "storage/prefs.h"
#include "support/process_state.h"
#include "ui/dialog_controller.h"

namespace Lumora {
namespace {

constexpr float kFrame = 1.f / 60.f;

template <class Card>
Card* Showing() {
  DialogController* dialogs = DialogController::instance;
  return dialogs && dialogs->current && dialogs->current->IsIdle() ? dynamic_cast<Card*>(dialogs->current) : nullptr;
}

struct MilestonesTest : GameScreenFixture {
  MilestonesTest() { CoinFlyController::Create(engine, RubyTemplates::MakeFlyingRuby); }
  // A new save that has just finished the city before `city` (the journal already kept).
  void JustFinished(int city) {
    CityStamps::NextUnstamped(0);  // the journal starts with nothing behind it
    for (int c = 0; c + 1 < city; ++c) CityStamps::StampAndPay(c, nullptr);
    CurrencyController::SetBalance(50);
    Prefs::SetUnlockedWorld(city / 5);
    Prefs::SetUnlockedSubWorld(city % 5);
    Prefs::SetUnlockedLevel(0);
  }
  void WaitFor(const std::function<bool()>& shown) {
    for (int i = 0; i < 240 && !shown(); ++i) Frames(1);
  }
  void Collect(const char* button) {
    Click(*engine.Find(button));
    Frames(240);  // the card goes, the rubies land
  }
};

TEST_F(MilestonesTest, AFinishedCityIsStampedAndPaidOnceThenTheNewCityGreets) {
  JustFinished(2);  // Manila done, Mumbai next
  OpenLevel(0, 2, 0);
  WaitFor([] { return Showing<StampCard>() != nullptr; });
  ASSERT_NE(Showing<StampCard>(), nullptr);
  EXPECT_EQ(Showing<StampCard>()->city(), 1);
  EXPECT_EQ(engine.Find(StampCard::kConfettiName), nullptr);  // a city, not a world
  Collect(StampCard::kCollectButton);
  EXPECT_EQ(CurrencyController::GetBalance(), 50 + CityStamps::kCityPrize);
  EXPECT_TRUE(CityStamps::IsStamped(1));

  WaitFor([] { return Showing<ArrivalCard>() != nullptr; });
  ASSERT_NE(Showing<ArrivalCard>(), nullptr);
  EXPECT_EQ(engine.Find("City")->GetComponent<TextLabel>()->text, "Mumbai");
  Collect(ArrivalCard::kGoButton);
  EXPECT_FALSE(DialogController::instance->IsDialogShowing());

  // Back on the same level: nothing more to stamp, no second welcome.
  OpenLevel(0, 2, 0);
  Frames(120);
  EXPECT_FALSE(DialogController::instance->IsDialogShowing());
  EXPECT_EQ(CurrencyController::GetBalance(), 50 + CityStamps::kCityPrize);
}

TEST_F(MilestonesTest, AWorldsLastCityPaysTheWorldsPrizeWithConfettiAndAFanfare) {
  JustFinished(5);  // Dhaka done: Asia is done
  SceneFlow::ShowHome(engine);
  WaitFor([] { return Showing<StampCard>() != nullptr; });
  ASSERT_NE(Showing<StampCard>(), nullptr);
  EXPECT_NE(engine.Find(StampCard::kConfettiName), nullptr);
  EXPECT_NE(std::find(audio.played.begin(), audio.played.end(), "sting"), audio.played.end());
  // Enter collects as the button does.
  engine.input().Push(KeyDown{Key::Enter, 0});
  Frames(2);
  for (int i = 0; i < 1200 && PromisedRubies::Pending() > 0; ++i) Frames(1);  // 120 rubies take a while
  EXPECT_EQ(CurrencyController::GetBalance(), 50 + CityStamps::kCityPrize + CityStamps::kWorldPrize);
}

// Runs a game on the save in `dir` in a child process until `until` says so, then kills it.
void RunAndKill(const std::filesystem::path& dir, const std::function<bool(Engine&)>& until) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    SqlitePrefsStore disk(dir);
    ServiceContext services{.prefs = &disk};
    ServiceContext::Scope installed(services);
    Testing::ResetProcessState();
    Engine engine;
    engine.camera().SetScreenSize(480, 800);
    CoinFlyController::Create(engine, RubyTemplates::MakeFlyingRuby);
    PromisedRubies::SettleFromLastRun();
    SceneFlow::ShowHome(engine);
    for (int i = 0; i < 1200 && !until(engine); ++i) engine.Step(kFrame);
    raise(SIGKILL);  // no destructors, no clean-up: as if the power went
    _exit(3);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
}

TEST(MilestonesKillTest, APrizeShownThenKilledThenCollectedThenKilledMidFlightIsPaidOnce) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("lumora-stamps-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  {
    SqlitePrefsStore disk(dir);
    ServiceContext services{.prefs = &disk};
    ServiceContext::Scope installed(services);
    Testing::ResetProcessState();
    CityStamps::NextUnstamped(0);
    Prefs::SetUnlockedSubWorld(1);  // Jakarta just finished
    WritePref(PrefCatalog::TutorialShown, 1);
    WritePref(PrefCatalog::PrivacyPolicyAccepted, 1);
    WritePref(PrefCatalog::UsersAgeEntered, 1);
    disk.Save();
  }
  // Killed while the card shows, before anything is paid.
  RunAndKill(dir, [](Engine&) { return Showing<StampCard>() != nullptr; });
  // Collected on the next start, and killed with the rubies still in the air.
  RunAndKill(dir, [collected = false](Engine& engine) mutable {
    if (!collected) {
      if (GameObject* button = engine.Find(StampCard::kCollectButton); button && Showing<StampCard>()) {
        engine.inputScript().Add(
            RecordedDrag({engine.camera().WorldToScreen(button->WorldPosition())}, engine.nextFrame(), 1));
        collected = true;
      }
      return false;
    }
    return CurrencyController::GetBalance() > 50 && PromisedRubies::Pending() > 0;
  });

  SqlitePrefsStore disk(dir);
  ServiceContext services{.prefs = &disk};
  ServiceContext::Scope installed(services);
  Testing::ResetProcessState();
  EXPECT_TRUE(CityStamps::IsStamped(0));
  EXPECT_GT(PromisedRubies::Pending(), 0);  // some were still flying
  PromisedRubies::SettleFromLastRun();
  EXPECT_EQ(CurrencyController::GetBalance(), 50 + CityStamps::kCityPrize);
  EXPECT_EQ(CityStamps::NextUnstamped(1), -1);  // nothing offered again
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace Lumora
