// One frame of the game screen while the player drags across a 7-letter wheel: input,
// slot selection, corner points, smoothing and the preview, without drawing. Beside it,
// the smoothing alone and an empty engine frame as baselines from the same run.
#include <benchmark/benchmark.h>

#include <memory>

#include "board/level/game_config.h"
#include "board/level/mono_utils.h"
#include "board/level/word_region.h"
#include "board/swipe/line_drawer.h"
#include "board/swipe/text_preview.h"
#include "board/wheel/pan.h"
#include "board/wheel/wheel_templates.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input_event.h"
#include "engine/memory_prefs_store.h"
#include "engine/service_context.h"
#include "storage/game_state.h"

namespace Lumora {
namespace {

constexpr float FRAME = 1.f / 60.f;

struct SwipeScreen {
  SwipeScreen() {
    GameState::currentWorld = GameState::currentSubWorld = GameState::currentLevel = 0;
    GameObject* canvas = engine.CreateObject("Canvas");
    canvas->localScale = {0.0125f, 0.0125f, 1};
    canvas->localPosition = {-3, -5, 0};
    engine.CreateObject("MonoUtils", canvas)->AddComponent<MonoUtils>()->NewLetterObjectDrevak =
        WheelTemplates::NewLetter;
    preview = TextPreview::Create(canvas, {240, 345, 0}, 56);
    GameObject* centerPoint = engine.CreateObject("CenterPoint", canvas);
    centerPoint->localPosition = {240, 180, 90};
    centerPoint->localScale = {1.04f, 1.04f, 1};
    WheelTemplates::CreateDisc(centerPoint);
    pan = engine.CreateObject("Pan", canvas)->AddComponent<Pan>();
    pan->centerPoint = centerPoint;
    pan->textPreview = preview;
    drawer = engine.CreateObject("LineDrawer")->AddComponent<LineDrawer>();
    drawer->textPreview = preview;
    engine.Step(FRAME);
    pan->Load({"ABCDEFG", "bad", ""});
    engine.Step(FRAME);
  }
  Vec2 Slot(int k) const { return engine.camera().WorldToScreen((*pan->letterPositions)[static_cast<size_t>(k)]); }
  // Presses on slot 0 and moves onto each next slot, one a frame, the finger kept down.
  void PressAndGoRound(int letters) {
    std::vector<Vec2> round;
    for (int k = 0; k < letters; ++k) round.push_back(Slot(k));
    engine.inputScript().Add(RecordedDrag(round, engine.nextFrame(), 1, /*lift=*/false));
    while (!engine.inputScript().Empty()) engine.Step(FRAME);
  }

  MemoryPrefsStore store;
  ServiceContext services{.prefs = &store};
  const ServiceContext::Scope installed{services};  // outlives the engine
  Engine engine;
  TextPreview* preview = nullptr;
  Pan* pan = nullptr;
  LineDrawer* drawer = nullptr;
};

// The finger has gone round six letters and is heading for the seventh: seven corner
// points (six letters and the finger), 72 samples per frame, the worst a 7-letter wheel asks.
void BM_DragFrameSevenLetters(benchmark::State& state) {
  SwipeScreen screen;
  screen.PressAndGoRound(6);
  // Wiggle between two points off the letters so every frame does the full search.
  const Vec2 a = screen.Slot(6) * 0.5f + screen.Slot(5) * 0.5f;
  const Vec2 b = screen.Slot(6) * 0.5f + screen.Slot(0) * 0.5f;
  bool flip = false;
  for (auto _ : state) {
    const Vec2 p = flip ? a : b;
    flip = !flip;
    screen.engine.input().Push(PointerMove{p.x, p.y});
    screen.engine.Step(FRAME);
  }
  benchmark::DoNotOptimize(screen.drawer->positions->size());
  state.counters["samples"] = static_cast<double>(screen.drawer->positions->size());
}
BENCHMARK(BM_DragFrameSevenLetters);

// A frame that also selects and drops a letter (back and forth over the last two).
void BM_DragFrameSelectAndStepBack(benchmark::State& state) {
  SwipeScreen screen;
  screen.PressAndGoRound(7);
  bool back = true;
  for (auto _ : state) {
    const Vec2 p = screen.Slot(back ? 5 : 6);
    back = !back;
    screen.engine.input().Push(PointerMove{p.x, p.y});
    screen.engine.Step(FRAME);
  }
  benchmark::DoNotOptimize(screen.preview->GetText());
}
BENCHMARK(BM_DragFrameSelectAndStepBack);

void BM_SmoothSevenCorners(benchmark::State& state) {
  std::vector<Vec3> corners;
  for (int k = 0; k < 7; ++k) corners.push_back({static_cast<float>(k % 3), static_cast<float>(k), 90});
  std::vector<Vec3> out;
  for (auto _ : state) {
    LineDrawer::Smooth(corners, out);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_SmoothSevenCorners);

// The same scene standing still: what the engine costs per frame without a swipe.
void BM_IdleFrameBaseline(benchmark::State& state) {
  SwipeScreen screen;
  for (auto _ : state) screen.engine.Step(FRAME);
}
BENCHMARK(BM_IdleFrameBaseline);

}  // namespace
}  // namespace Lumora

BENCHMARK_MAIN();
