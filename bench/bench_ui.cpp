// What one frame of game-screen logic costs (engine.Step, nothing drawn) with the level timer
// running and a pressed pointer drifting across the screen, in three set-ups measured in the
// same run: no dialog up; three dialogs stacked (the two below put aside, only the top one
// up); three dialogs over each other (all three up, each of their buttons asking the input
// gate). Each case checks before and after its timing that the screen is what its name says
// (the dialogs on the stack, their order, which are up, the timer) and stops with an error
// that says what differs otherwise.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "config/settings.h"
#include "engine/engine.h"
#include "engine/memory_prefs_store.h"
#include "engine/prefs_store.h"
#include "engine/service_context.h"
#include "screens/scene_flow.h"
#include "storage/game_state.h"
#include "storage/pref_access.h"
#include "ui/dialog.h"
#include "ui/dialog_controller.h"
#include "ui/timer_manager.h"

namespace Lumora {
namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr DialogType kStacked[] = {DialogType::Pause, DialogType::YesNo, DialogType::Ok};

struct GameScreenWithDialogs {
  GameScreenWithDialogs(int dialogs, DialogShow option) {
    Settings::Current().contentDir = LUMORA_SOURCE_CONTENT_DIR;
    engine.camera().SetScreenSize(480, 800);
    GameState::Reset();
    // A first start opens the how-to-play by itself, which is not what any case is about.
    WritePref(PrefCatalog::TutorialShown, 1);
    SceneFlow::ShowGame(engine);
    Frames(120);  // the level is laid out and its letters have landed
    for (int i = 0; i < dialogs; ++i) {
      DialogController::instance->ShowDialog(kStacked[i], i == 0 ? DialogShow::DONT_SHOW_IF_OTHERS_SHOWING : option);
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

// Empty when the screen is as the case means it: `dialogs` of kStacked on the stack in order,
// the top one up, those below up too only when shown over each other; else what differs.
std::string Mismatch(int dialogs, DialogShow option) {
  const TimerManager* timer = TimerManager::GetInstance();
  if (!timer) return "no level timer";
  const DialogController* controller = DialogController::instance;
  if (!controller) return "no dialog controller";
  const std::vector<Dialog*>& stack = controller->dialogs;
  if (stack.size() != static_cast<std::size_t>(dialogs))
    return std::to_string(stack.size()) + " dialogs on the stack, not " + std::to_string(dialogs);
  for (int i = 0; i < dialogs; ++i) {
    const Dialog& dialog = *stack[static_cast<std::size_t>(i)];
    if (dialog.dialogType != kStacked[i]) return "dialog " + std::to_string(i) + " is of another type";
    const bool top = i + 1 == dialogs;
    const bool meantUp = top || option == DialogShow::OVER_CURRENT;
    if (dialog.gameObject().ActiveInHierarchy() != meantUp)
      return "dialog " + std::to_string(i) + (meantUp ? " is put aside" : " is up") + ", not as meant";
  }
  if ((controller->current != nullptr) != (dialogs > 0)) return "the controller's current dialog is not the top one";
  return {};
}

void Run(benchmark::State& state, int dialogs, DialogShow option) {
  GameScreenWithDialogs screen(dialogs, option);
  if (const std::string wrong = Mismatch(dialogs, option); !wrong.empty()) {
    state.SkipWithError(("the screen is not as meant before timing: " + wrong).c_str());
    return;
  }
  for (auto _ : state) screen.Frame();
  if (const std::string wrong = Mismatch(dialogs, option); !wrong.empty()) {
    state.SkipWithError(("the screen changed while timed: " + wrong).c_str());
    return;
  }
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
