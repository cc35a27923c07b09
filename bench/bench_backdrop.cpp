// A city's backdrop behind home, a city's levels and the game screen:
// - Build: the city's scene at an hour (look and mood) and its full-screen object, what a
//   screen does once as it opens;
// - Paint: a frame's walk of the picture's shapes onto a renderer that draws nothing, the
//   vocabulary's own cost (skyline, landmarks, water) without the pixels;
// - DrawWhole: the frame drawn whole by the software renderer at 480×800, as a screen's
//   first frame (or any frame when everything moved) draws it;
// - DrawKept: the same frame again with the kept frame on, as every idle frame draws it;
// beside the plain background drawn whole, the frame before cities had pictures. Cities by
// their place in the journey (0 Jakarta .. 29 Christchurch), at noon.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "config/settings.h"
#include "engine/engine.h"
#include "engine/memory_prefs_store.h"
#include "engine/null_renderer.h"
#include "engine/scene_drawer.h"
#include "engine/service_context.h"
#include "platform/desktop/sdl_renderer.h"
#include "storage/const.h"
#include "ui/city_art/city_backdrop.h"
#include "ui/palette.h"
#include "ui/ui_builder.h"

namespace Lumora {
namespace {

constexpr float kNoon = 0.5f;

CityArt::CityScene NoonIn(int city) {
  return CityArt::SceneAt(city / Const::NUM_SUBWORLD, city % Const::NUM_SUBWORLD, kNoon);
}

std::filesystem::path FontDir() {
  if (const char* dir = std::getenv("LUMORA_CONTENT_DIR")) return std::filesystem::path(dir) / "fonts";
  return std::filesystem::path(LUMORA_SOURCE_CONTENT_DIR) / "fonts";
}

// An engine with a full-screen canvas, as a screen has.
struct Screen {
  Screen() {
    engine.camera().SetScreenSize(LogicalScreen::kWidth, LogicalScreen::kHeight);
    canvas = UiBuilder::MakeCanvas(engine);
  }
  MemoryPrefsStore store;
  ServiceContext services{.prefs = &store};
  const ServiceContext::Scope installed{services};  // outlives the engine
  Engine engine;
  GameObject* canvas = nullptr;
};

void BM_BackdropBuild(benchmark::State& state) {
  Screen screen;
  const int city = static_cast<int>(state.range(0));
  for (auto _ : state) {
    GameObject* backdrop = CityArt::MakeBackdrop(screen.canvas, NoonIn(city));
    benchmark::DoNotOptimize(backdrop);
    state.PauseTiming();
    screen.engine.Destroy(backdrop);
    screen.engine.Step(0);  // destroyed objects go at the end of a frame
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BackdropBuild)->DenseRange(0, 29, 1)->Unit(benchmark::kMicrosecond);

void BM_BackdropPaint(benchmark::State& state) {
  Screen screen;
  CityArt::MakeBackdrop(screen.canvas, NoonIn(static_cast<int>(state.range(0))));
  NullRenderer nothing;
  for (auto _ : state) SceneDrawer::Draw(screen.engine, nothing, Palette::kBackground);
}
BENCHMARK(BM_BackdropPaint)->DenseRange(0, 29, 1)->Unit(benchmark::kMicrosecond);

// Draws the screen on the off-screen software renderer once per iteration; a negative city
// draws no backdrop, the plain background alone.
void DrawFrames(benchmark::State& state, bool keepingFrames) {
  Screen screen;
  const int city = static_cast<int>(state.range(0));
  if (city >= 0) CityArt::MakeBackdrop(screen.canvas, NoonIn(city));
  auto renderer = SdlRenderer::CreateOffscreen(LogicalScreen::kWidth, LogicalScreen::kHeight, FontDir());
  if (!renderer) {
    state.SkipWithError("no off-screen renderer");
    return;
  }
  renderer->SetKeepingFrames(keepingFrames);
  SceneDrawer::Draw(screen.engine, *renderer, Palette::kBackground);  // the first frame, drawn whole either way
  renderer->Present();
  for (auto _ : state) {
    SceneDrawer::Draw(screen.engine, *renderer, Palette::kBackground);
    renderer->Present();
  }
}

void BM_BackdropDrawWhole(benchmark::State& state) { DrawFrames(state, false); }
BENCHMARK(BM_BackdropDrawWhole)->DenseRange(0, 29, 1)->Unit(benchmark::kMillisecond);

void BM_BackdropDrawKept(benchmark::State& state) { DrawFrames(state, true); }
BENCHMARK(BM_BackdropDrawKept)->Arg(0)->Arg(14)->Arg(29)->Unit(benchmark::kMillisecond);

void BM_PlainBackgroundDrawWhole(benchmark::State& state) { DrawFrames(state, false); }
BENCHMARK(BM_PlainBackgroundDrawWhole)->Arg(-1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Lumora

BENCHMARK_MAIN();
