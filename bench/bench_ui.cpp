// One frame of game-screen logic (no drawing) with the level timer running and the pointer
// moving over the screen: without dialogs, then with three dialogs on the stack and the
// dimming overlay on (stacked: the two below are put aside; over each other: all three up
// and every button of them asks the input gate). Measured in the same run.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/engine.h"
#include "engine/memory_prefs_store.h"
#include "engine/prefs_store.h"
#include "engine/service_context.h"
#include "platform/settings.h"
#include "screens/scene_flow.h"
#include "storage/game_state.h"
#include "ui/dialog_controller.h"
#include "ui/timer_manager.h"

namespace Lumora {
namespace {

constexpr float kFrame = 1.f / 60.f;

struct GameScreenWithDialogs {
  explicit GameScreenWithDialogs(int dialogs, DialogShow option) {
    Settings::Current().contentDir = LUMORA_SOURCE_CONTENT_DIR;
    engine.camera().SetScreenSize(480, 800);
    GameState::Reset();
    SceneFlow::ShowGame(engine);
    Frames(120);  // the level is laid out and its letters have landed
    const DialogType types[] = {DialogType::Pause, DialogType::YesNo, DialogType::Ok};
    for (int i = 0; i < dialogs; ++i) {
      DialogController::instance->ShowDialog(types[i], i == 0 ? DialogShow::DONT_SHOW_IF_OTHERS_SHOWING : option);
      Frames(30);  // its show clip has played
    }
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kFrame);
  }
  // The pointer drifts across the middle of the screen, pressed, as a finger on a card.
  void Frame() {
    x = x > 400 ? 80 : x + 3;
    engine.input().Push(pressed ? InputEvent{PointerMove{x, 420}} : InputEvent{PointerDown{x, 420}});
    pressed = true;
    engine.Step(kFrame);
  }

  MemoryPrefsStore store;
  ServiceContext services{.prefs = &store};
  const ServiceContext::Scope installed{services};  // outlives the engine
  Engine engine;
  float x = 80;
  bool pressed = false;
};

void Run(benchmark::State& state, int dialogs, DialogShow option) {
  GameScreenWithDialogs screen(dialogs, option);
  if (!TimerManager::GetInstance() || DialogController::instance->dialogs.size() != static_cast<size_t>(dialogs)) {
    state.SkipWithError("the screen is not as meant");
    return;
  }
  for (auto _ : state) screen.Frame();
  state.counters["dialogs"] = static_cast<double>(DialogController::instance->dialogs.size());
}

void BM_GameScreenFrameNoDialog(benchmark::State& state) { Run(state, 0, DialogShow::STACK); }
BENCHMARK(BM_GameScreenFrameNoDialog)->Unit(benchmark::kMicrosecond);

void BM_GameScreenFrameThreeStackedDialogs(benchmark::State& state) { Run(state, 3, DialogShow::STACK); }
BENCHMARK(BM_GameScreenFrameThreeStackedDialogs)->Unit(benchmark::kMicrosecond);

void BM_GameScreenFrameThreeDialogsOverEachOther(benchmark::State& state) { Run(state, 3, DialogShow::OVER_CURRENT); }
BENCHMARK(BM_GameScreenFrameThreeDialogsOverEachOther)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Lumora

BENCHMARK_MAIN();
