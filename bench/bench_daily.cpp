// The daily puzzle's game screen beside the journey's: one frame of logic during a drag
// (input, selection, smoothing, preview, board, animations), nothing drawn, on today's daily
// puzzle of 2027-03-09 (SENATE: six letters, eight answers) and on a journey level of the same
// shape and difficulty (Sao Paulo's third, POSTER: six letters, eight answers; the city the
// daily puzzles are made as hard as); a frame of home with the month calendar open; and
// building home's Daily puzzle entry.
#include <benchmark/benchmark.h>

#include <optional>

#include "board/wheel/pan.h"
#include "config/settings.h"
#include "engine/civil_date.h"
#include "engine/engine.h"
#include "engine/renderer.h"
#include "engine/memory_prefs_store.h"
#include "engine/service_context.h"
#include "engine/wall_clock.h"
#include "engine/game_object.h"
#include "screens/daily/daily_calendar_dialog.h"
#include "screens/daily/home_daily_puzzle.h"
#include "screens/scene_flow.h"
#include "screens/screen_fader.h"
#include "storage/game_state.h"
#include "ui/dialog_controller.h"

namespace Lumora {
namespace {

constexpr float kFrame = 1.f / 60.f;

struct Screen {
  explicit Screen(std::optional<std::int64_t> daily) {
    Settings::Current().contentDir = LUMORA_SOURCE_CONTENT_DIR;
    clock.now = static_cast<double>(CivilDate{2027, 3, 9}.DayNumber()) * 86400 + 12 * 3600;
    engine.camera().SetScreenSize(LogicalScreen::kWidth, LogicalScreen::kHeight);
    GameState::Reset();
    GameState::currentWorld = 3;
    GameState::currentSubWorld = 0;
    GameState::currentLevel = 2;
    if (daily) SceneFlow::PlayDaily(engine, *daily);
    else SceneFlow::ShowGame(engine);
    while (!Pan::instance || ScreenFader::IsFading(engine)) engine.Step(kFrame);
    engine.Step(kFrame);
    // Press on slot 0 and go round the wheel but for its last letter, the finger kept down.
    letters = static_cast<int>(Pan::instance->letterPositions->size());
    std::vector<Vec2> round;
    for (int k = 0; k < letters - 1; ++k) round.push_back(Slot(k));
    engine.inputScript().Add(RecordedDrag(round, engine.nextFrame(), 1, /*lift=*/false));
    while (!engine.inputScript().Empty()) engine.Step(kFrame);
  }
  Vec2 Slot(int k) const {
    return engine.camera().WorldToScreen((*Pan::instance->letterPositions)[static_cast<size_t>(k)]);
  }
  // The finger wanders between the last letters, off both, so every frame searches and smooths.
  void WiggleFrame() {
    const int last = letters - 1;
    const Vec2 p = flip ? Slot(last) * 0.5f + Slot(last - 1) * 0.5f : Slot(last) * 0.5f + Slot(0) * 0.5f;
    flip = !flip;
    engine.input().Push(PointerMove{p.x, p.y});
    engine.Step(kFrame);
  }

  MemoryPrefsStore store;
  FakeWallClock clock;
  ServiceContext services{.prefs = &store, .clock = &clock};
  const ServiceContext::Scope installed{services};  // outlives the engine
  Engine engine;
  int letters = 0;
  bool flip = false;
};

void BM_JourneyLevelDragFrameLogic(benchmark::State& state) {
  Screen screen(std::nullopt);
  for (auto _ : state) screen.WiggleFrame();
  state.counters["letters"] = screen.letters;
}
BENCHMARK(BM_JourneyLevelDragFrameLogic)->Unit(benchmark::kMicrosecond);

void BM_DailyPuzzleDragFrameLogic(benchmark::State& state) {
  Screen screen(CivilDate{2027, 3, 9}.DayNumber());
  for (auto _ : state) screen.WiggleFrame();
  state.counters["letters"] = screen.letters;
}
BENCHMARK(BM_DailyPuzzleDragFrameLogic)->Unit(benchmark::kMicrosecond);

// Home on 9 March 2027 at noon, settled: a fresh store, its clock and the shipped content.
struct Home {
  Home() {
    clock.now = static_cast<double>(CivilDate{2027, 3, 9}.DayNumber()) * 86400 + 12 * 3600;
    Settings::Current().contentDir = LUMORA_SOURCE_CONTENT_DIR;
    GameState::Reset();
    engine.camera().SetScreenSize(LogicalScreen::kWidth, LogicalScreen::kHeight);
    SceneFlow::ShowHome(engine);
    for (int i = 0; i < 60; ++i) engine.Step(kFrame);
  }
  MemoryPrefsStore store;
  FakeWallClock clock;
  ServiceContext services{.prefs = &store, .clock = &clock};
  const ServiceContext::Scope installed{services};
  Engine engine;
};

// Home with the calendar open and idle: what each frame costs while the player reads it.
void BM_HomeWithCalendarFrameLogic(benchmark::State& state) {
  Home home;
  Engine& engine = home.engine;
  if (!DialogController::instance) {
    state.SkipWithError("home has no dialogs");
    return;
  }
  DailyCalendarDialog::Open(*DialogController::instance);
  for (int i = 0; i < 30; ++i) engine.Step(kFrame);
  for (auto _ : state) engine.Step(kFrame);
}
BENCHMARK(BM_HomeWithCalendarFrameLogic)->Unit(benchmark::kMicrosecond);

// What home's Daily puzzle entry adds to building home (its records read, the catalogue once
// per run): bench_screens' BM_BuildScreen/Home builds the whole screen, the entry with it.
void BM_HomeDailyEntryBuild(benchmark::State& state) {
  Home home;
  Engine& engine = home.engine;
  GameObject* entry = engine.Find(HomeDailyPuzzle::kEntryName);
  if (!entry || !DialogController::instance) {
    state.SkipWithError("home has no daily puzzle entry");
    return;
  }
  GameObject* canvas = entry->parent();
  for (auto _ : state) {
    engine.Destroy(engine.Find(HomeDailyPuzzle::kEntryName));
    HomeDailyPuzzle::Add(canvas, *DialogController::instance);
    engine.Step(kFrame);
  }
}
BENCHMARK(BM_HomeDailyEntryBuild)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Lumora

BENCHMARK_MAIN();
