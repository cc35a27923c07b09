// The whole game screen during a 7-letter drag: one frame of logic (input, selection,
// smoothing, preview, board, animations) without drawing; drawing that frame with the
// software renderer at 480×800, again and again and with the finger moving between frames;
// and, measured in the same run, a bare SDL clear-and-present.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/bare_sdl_baseline.h"

#include "board/pan.h"
#include "engine/engine.h"
#include "engine/memory_prefs_store.h"
#include "engine/service_context.h"
#include "engine/scene_drawer.h"
#include "platform/sdl_renderer.h"
#include "platform/settings.h"
#include "ui/palette.h"
#include "screens/scene_flow.h"
#include "screens/screen_fader.h"
#include "storage/game_state.h"

namespace Lumora {
namespace {

constexpr float kFrame = 1.f / 60.f;

// World 5, sub-world 0, level 10 has a 7-letter wheel.
struct DraggingGameScreen {
  DraggingGameScreen() {
    Settings::Current().contentDir = LUMORA_SOURCE_CONTENT_DIR;
    engine.camera().SetScreenSize(LogicalScreen::kWidth, LogicalScreen::kHeight);
    GameState::Reset();
    GameState::currentWorld = 5;
    GameState::currentSubWorld = 0;
    GameState::currentLevel = 10;
    SceneFlow::ShowGame(engine);
    // The screen fades in; the wheel places its letters once the level is loaded.
    while (!Pan::instance || ScreenFader::IsFading(engine)) engine.Step(kFrame);
    engine.Step(kFrame);
    // Press on slot 0 and go round six letters, the finger kept down.
    std::vector<Vec2> round;
    for (int k = 0; k < 6; ++k) round.push_back(Slot(k));
    engine.inputScript().Add(RecordedDrag(round, engine.nextFrame(), 1, /*lift=*/false));
    while (!engine.inputScript().Empty()) engine.Step(kFrame);
  }
  Vec2 Slot(int k) const { return engine.camera().WorldToScreen((*Pan::instance->letterPositions)[static_cast<size_t>(k)]); }
  // The finger wanders between the last two letters, off both, so every frame searches and smooths.
  void WiggleFrame() {
    const Vec2 p = flip ? Slot(6) * 0.5f + Slot(5) * 0.5f : Slot(6) * 0.5f + Slot(0) * 0.5f;
    flip = !flip;
    engine.input().Push(PointerMove{p.x, p.y});
    engine.Step(kFrame);
  }

  MemoryPrefsStore store;
  ServiceContext services{.prefs = &store};
  const ServiceContext::Scope installed{services};  // outlives the engine
  Engine engine;
  bool flip = false;
};

void BM_GameScreenDragFrameLogic(benchmark::State& state) {
  DraggingGameScreen screen;
  for (auto _ : state) screen.WiggleFrame();
}
BENCHMARK(BM_GameScreenDragFrameLogic)->Unit(benchmark::kMicrosecond);

// Draws the dragging screen on the off-screen software renderer, once per iteration; with
// fingerMoving, a frame of logic (not timed) runs between draws.
void DrawDraggingScreen(benchmark::State& state, bool fingerMoving) {
  DraggingGameScreen screen;
  auto renderer = SdlRenderer::CreateOffscreen(LogicalScreen::kWidth, LogicalScreen::kHeight,
                                               Settings::Current().contentDir / "fonts");
  if (!renderer) {
    state.SkipWithError("no off-screen renderer");
    return;
  }
  screen.engine.SetRenderer(renderer.get());
  screen.WiggleFrame();
  for (auto _ : state) {
    if (fingerMoving) {
      state.PauseTiming();
      screen.WiggleFrame();
      state.ResumeTiming();
    }
    SceneDrawer::Draw(screen.engine, *renderer, Palette::kBackground);
    renderer->Present();
  }
}

void BM_GameScreenDragFrameDraw(benchmark::State& state) { DrawDraggingScreen(state, false); }
BENCHMARK(BM_GameScreenDragFrameDraw)->Unit(benchmark::kMillisecond);

// As the finger moves the swipe line and what follows the finger are new each frame, and only
// what stays put is drawn from the rows the canvas kept.
void BM_GameScreenDragFrameDrawFingerMoving(benchmark::State& state) { DrawDraggingScreen(state, true); }
BENCHMARK(BM_GameScreenDragFrameDrawFingerMoving)->Unit(benchmark::kMillisecond);

// The same frame as a GPU window draws it, as meshes straight onto the target (here SDL's
// software renderer stands in for the GPU, so only the draw-call counter means anything):
// one submission per shape (arg 0) against one per texture and run (arg 1).
void BM_GameScreenDragFrameMeshDrawCalls(benchmark::State& state) {
  DraggingGameScreen screen;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, LogicalScreen::kWidth, LogicalScreen::kHeight, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* native = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  auto renderer = native ? SdlRenderer::CreateForWindow(native, LogicalScreen::kWidth, LogicalScreen::kHeight,
                                                        Settings::Current().contentDir / "fonts", WindowShapes::Meshes)
                         : nullptr;
  if (!renderer) {
    state.SkipWithError("no software renderer");
  } else {
    renderer->SetBatching(state.range(0) != 0);
    screen.engine.SetRenderer(renderer.get());
    screen.WiggleFrame();
    for (auto _ : state) {
      SceneDrawer::Draw(screen.engine, *renderer, Palette::kBackground);
      renderer->Present();
    }
    state.counters["draw_calls"] = renderer->LastFrameDrawCalls();
    screen.engine.SetRenderer(nullptr);
  }
  renderer.reset();
  if (native) SDL_DestroyRenderer(native);
  if (surface) SDL_FreeSurface(surface);
}
BENCHMARK(BM_GameScreenDragFrameMeshDrawCalls)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_BareSdlClearPresent(benchmark::State& state) { BenchBaseline::BareSdlClearPresent(state); }
BENCHMARK(BM_BareSdlClearPresent)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Lumora

BENCHMARK_MAIN();
