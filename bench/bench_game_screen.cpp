// The whole game screen during a 7-letter drag: one frame of logic (input, selection,
// smoothing, preview, board, animations) without drawing; drawing that frame with the
// software renderer at 480×800, again and again and with the finger moving between frames;
// and, measured in the same run, a bare SDL clear-and-present of a surface of the same size.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <optional>

#include "bench/bare_sdl_baseline.h"

#include "board/wheel/pan.h"
#include "config/settings.h"
#include "engine/engine.h"
#include "engine/memory_prefs_store.h"
#include "engine/scene_drawer.h"
#include "engine/service_context.h"
#include "platform/desktop/sdl_context.h"
#include "platform/desktop/sdl_renderer.h"
#include "screens/scene_flow.h"
#include "screens/screen_fader.h"
#include "storage/game_state.h"
#include "ui/palette.h"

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
  Vec2 Slot(int k) const {
    return engine.camera().WorldToScreen((*Pan::instance->letterPositions)[static_cast<size_t>(k)]);
  }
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

// A frame of the drag's logic alone (input, selection, smoothing, board, animations), nothing drawn.
void BM_GameScreenDragFrameLogic(benchmark::State& state) {
  DraggingGameScreen screen;
  for (auto _ : state) screen.WiggleFrame();
}
BENCHMARK(BM_GameScreenDragFrameLogic)->Unit(benchmark::kMicrosecond);

// Draws the dragging screen on the off-screen software renderer, once per iteration; with
// fingerMoving, a frame of logic (not timed) runs between draws. With keepingFrames off every
// frame is drawn whole, as it was before the canvas kept the last frame (the figure to beat).
void DrawDraggingScreen(benchmark::State& state, bool fingerMoving, bool keepingFrames) {
  DraggingGameScreen screen;
  auto renderer = SdlRenderer::CreateOffscreen(LogicalScreen::kWidth, LogicalScreen::kHeight,
                                               Settings::Current().contentDir / "fonts");
  if (!renderer) {
    state.SkipWithError("no off-screen renderer");
    return;
  }
  renderer->SetKeepingFrames(keepingFrames);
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

// The same frame again: nothing changed, so nothing is redrawn.
void BM_GameScreenDragFrameDraw(benchmark::State& state) { DrawDraggingScreen(state, false, true); }
BENCHMARK(BM_GameScreenDragFrameDraw)->Unit(benchmark::kMillisecond);

// As the finger moves the swipe line's tail is new each frame: only the pixels whose coverage
// changed, and whatever is drawn over or under them, are drawn again.
void BM_GameScreenDragFrameDrawFingerMoving(benchmark::State& state) { DrawDraggingScreen(state, true, true); }
BENCHMARK(BM_GameScreenDragFrameDrawFingerMoving)->Unit(benchmark::kMillisecond);

// Every frame drawn whole: what the first frame of a screen costs, and the two above before
// the canvas kept frames.
void BM_GameScreenDragFrameDrawWhole(benchmark::State& state) { DrawDraggingScreen(state, false, false); }
BENCHMARK(BM_GameScreenDragFrameDrawWhole)->Unit(benchmark::kMillisecond);

void BM_GameScreenDragFrameDrawWholeFingerMoving(benchmark::State& state) { DrawDraggingScreen(state, true, false); }
BENCHMARK(BM_GameScreenDragFrameDrawWholeFingerMoving)->Unit(benchmark::kMillisecond);

// The same frame as a GPU window draws it, as meshes straight onto the target: one submission
// per shape and a copy per label (arg 0), shapes gathered into runs that each label's copy
// ends (1), labels drawn from the atlas in the runs (2). Second arg: drawn by SDL's software
// renderer on a surface (0), or by its OpenGL renderer on SDL's off-screen video driver (1),
// which on this machine is Mesa's software OpenGL, the GPU path the window takes here
// (processor time of all its threads; each frame read back so it is finished when counted).
void BM_GameScreenDragFrameMeshDrawCalls(benchmark::State& state) {
  DraggingGameScreen screen;
  const bool openGl = state.range(1) != 0;
  std::unique_ptr<SdlSubsystem> video;
  SDL_Window* window = nullptr;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* native = nullptr;
  // SDL's off-screen video driver for the OpenGL case, for this benchmark only.
  struct OffscreenDriver {
    OffscreenDriver() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }
    ~OffscreenDriver() { unsetenv("SDL_VIDEODRIVER"); }
  };
  std::optional<OffscreenDriver> offscreen;
  if (openGl) {
    offscreen.emplace();
    video = std::make_unique<SdlSubsystem>(SDL_INIT_VIDEO);
    window = video->Ok() ? SDL_CreateWindow("bench", 0, 0, LogicalScreen::kWidth, LogicalScreen::kHeight,
                                            SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN)
                         : nullptr;
    native = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  } else {
    surface =
        SDL_CreateRGBSurfaceWithFormat(0, LogicalScreen::kWidth, LogicalScreen::kHeight, 32, SDL_PIXELFORMAT_RGB888);
    native = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  }
  auto renderer = native ? SdlRenderer::CreateForWindow(native, LogicalScreen::kWidth, LogicalScreen::kHeight,
                                                        Settings::Current().contentDir / "fonts", WindowShapes::Meshes)
                         : nullptr;
  if (!renderer) {
    state.SkipWithError(openGl ? "no OpenGL renderer" : "no software renderer");
  } else {
    renderer->SetBatching(state.range(0) >= 1);
    renderer->SetTextAtlas(state.range(0) >= 2);
    screen.engine.SetRenderer(renderer.get());
    screen.WiggleFrame();
    const SDL_Rect onePixel{0, 0, 1, 1};
    Uint32 pixel = 0;
    for (auto _ : state) {
      SceneDrawer::Draw(screen.engine, *renderer, Palette::kBackground);
      if (openGl) SDL_RenderReadPixels(native, &onePixel, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
      renderer->Present();
    }
    benchmark::DoNotOptimize(pixel);
    state.counters["draw_calls"] = renderer->LastFrameDrawCalls();
    screen.engine.SetRenderer(nullptr);
  }
  renderer.reset();
  if (native) SDL_DestroyRenderer(native);
  if (surface) SDL_FreeSurface(surface);
  if (window) SDL_DestroyWindow(window);
}
BENCHMARK(BM_GameScreenDragFrameMeshDrawCalls)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// SDL's software renderer clearing and presenting a surface of the game's size, nothing else.
void BM_BareSdlClearPresent(benchmark::State& state) { BenchBaseline::BareSdlClearPresent(state); }
BENCHMARK(BM_BareSdlClearPresent)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Lumora

BENCHMARK_MAIN();
