// The economy's busiest frame, logic only: 100 rubies in flight towards the balance while a
// bonus claim launches its rubies (one every 0.1 s, each landing in the balance), beside an
// idle game-screen frame measured in the same run.
#include <benchmark/benchmark.h>

#include "board/bonus/extra_word_dialog.h"
#include "config/settings.h"
#include "engine/engine.h"
#include "engine/memory_prefs_store.h"
#include "engine/service_context.h"
#include "rewards/currency/coin_fly_controller.h"
#include "rewards/currency/flying_ruby_drevak.h"
#include "rewards/currency/promised_rubies.h"
#include "rewards/currency/ruby_templates.h"
#include "screens/game_economy.h"
#include "screens/scene_flow.h"
#include "storage/game_state.h"
#include "storage/prefs.h"
#include "ui/dialog_controller.h"

namespace Lumora {
namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr int kRubiesInFlight = 100;
constexpr int kClaimSize = 1000000;  // a claim that is still launching however long the run

struct GameScreen {
  explicit GameScreen(bool busy) {
    Settings::Current().contentDir = LUMORA_SOURCE_CONTENT_DIR;
    engine.camera().SetScreenSize(480, 800);
    GameState::Reset();
    // Sprites that stay in the air for the whole run: their flight never ends.
    CoinFlyController::Create(engine, [](GameObject* parent) {
      GameObject* ruby = RubyTemplates::MakeFlyingRuby(parent);
      ruby->AddComponent<FlyingRubyDrevak>()->TotalTime = 1e9f;
      return ruby;
    });
    Prefs::SetExtraProgress(kClaimSize);
    Prefs::SetExtraTarget(kClaimSize);
    SceneFlow::ShowGame(engine);
    for (int i = 0; i < 60; ++i) engine.Step(kFrame);
    if (!busy) return;
    GameObject* from = engine.Find(GameEconomy::kHintButtonName);
    for (int i = 0; i < kRubiesInFlight; ++i) CoinFlyController::GetInstance()->FlyRubies(from, 1, 0);
    GameEconomy::OpenExtraWordDialog();
    for (int i = 0; i < 30; ++i) engine.Step(kFrame);
    auto* dialog = dynamic_cast<ExtraWordDialog*>(DialogController::instance->current);
    if (dialog) dialog->Claim();
    for (int i = 0; i < 30; ++i) engine.Step(kFrame);
  }

  MemoryPrefsStore store;
  ServiceContext services{.prefs = &store};
  const ServiceContext::Scope installed{services};  // outlives the engine
  Engine engine;
};

void BM_IdleGameScreenFrame(benchmark::State& state) {
  GameScreen screen(false);
  for (auto _ : state) screen.engine.Step(kFrame);
}
BENCHMARK(BM_IdleGameScreenFrame)->Unit(benchmark::kMicrosecond);

void BM_HundredRubiesAndAClaimFrame(benchmark::State& state) {
  GameScreen screen(true);
  auto* dialog =
      DialogController::instance ? dynamic_cast<ExtraWordDialog*>(DialogController::instance->current) : nullptr;
  GameObject* layer = screen.engine.Find(CoinFlyController::FLY_LAYER_NAME);
  if (!dialog || dialog->Unlaunched() == 0 || !layer || layer->children().size() < kRubiesInFlight) {
    state.SkipWithError("the rubies or the claim are not in the air");
    return;
  }
  for (auto _ : state) screen.engine.Step(kFrame);
  state.counters["rubies_in_flight"] = kRubiesInFlight;
  state.counters["claim_left"] = dialog->Unlaunched();
}
BENCHMARK(BM_HundredRubiesAndAClaimFrame)->Unit(benchmark::kMicrosecond);

// What one landing costs: the journal and the balance rewritten, both encrypted, and the events.
void BM_OneRubyLands(benchmark::State& state) {
  MemoryPrefsStore store;
  ServiceContext services{.prefs = &store};
  const ServiceContext::Scope installed{services};
  PromisedRubies::Promise(1 << 30);
  for (auto _ : state) PromisedRubies::Pay(1);
}
BENCHMARK(BM_OneRubyLands)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Lumora

BENCHMARK_MAIN();
