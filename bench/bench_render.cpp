// The off-screen software renderer (the soft canvas behind a window without a GPU), beside a
// bare SDL clear-and-present of the same size on the same renderer:
// - Full: a game-like screen (200 shapes, 50 cached labels, clear and present) drawn whole
//   every frame, with the kept frame switched off: what a frame costs when everything moved.
// - Unchanged: the same screen again and again with the kept frame on: what recording the
//   calls, finding nothing changed and presenting nothing costs.
// - OneTileChanged: one tile changes colour every frame: the kept frame redraws its rows only.
// - ShapeKind: each kind of shape alone on a cleared screen, drawn whole every frame (kept
//   frame off), as the game screen draws its largest ones; ClearOnly is the clear alone.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "bench/bare_sdl_baseline.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/null_renderer.h"
#include "platform/desktop/sdl_renderer.h"

namespace Lumora {
namespace {
constexpr int kShapes = 200;
constexpr int kLabels = 50;
constexpr int kColumns = 10;
constexpr float kCell = 44;
constexpr Color kBackground = Color::Rgb(32, 44, 84);
constexpr Color kTile = Color::Rgb(245, 240, 228);
constexpr Color kBubble = Color::Rgb(255, 190, 60, 0.9f);
constexpr Color kInk = Color::Rgb(40, 40, 60);

std::filesystem::path FontDir() {
  if (const char* dir = std::getenv("LUMORA_CONTENT_DIR")) return std::filesystem::path(dir) / "fonts";
  return std::filesystem::path(LUMORA_SOURCE_CONTENT_DIR) / "fonts";
}

std::vector<std::string> Words() {
  const char* syllables[] = {"lu", "mo", "ra", "ki", "ten", "sa", "vor", "pe"};
  std::vector<std::string> words;
  for (int k = 0; k < kLabels; ++k)
    words.push_back(std::string(syllables[k % 8]) + syllables[(k / 8) % 8] + std::to_string(k));
  return words;
}

// Rounded tiles and circles alternate over the board; labels sit on the first fifty tiles.
// The last tile takes `lastTile`'s colour.
void DrawScreen(Renderer& r, const std::vector<std::string>& words, Color lastTile = kTile) {
  r.Clear(kBackground);
  for (int k = 0; k < kShapes; ++k) {
    const float x = 20 + static_cast<float>(k % kColumns) * kCell,
                y = 20 + static_cast<float>(k / kColumns) * (kCell - 6);
    if (k % 2 == 0) r.FillRect({x, y, kCell - 6, kCell - 10}, k + 2 == kShapes ? lastTile : kTile, 8);
    else r.FillCircle({x + kCell / 2, y + kCell / 2}, kCell / 2 - 6, kBubble);
  }
  for (int k = 0; k < kLabels; ++k) {
    r.DrawText(words[static_cast<std::size_t>(k)],
               {40 + static_cast<float>(k % 5) * 90, 30 + static_cast<float>(k / 5) * 76}, {18, true, kInk});
  }
  r.Present();
}

// Stops the case with an error unless its last frame changed what its name says: the whole
// screen (drawn whole), nothing (unchanged), or one tile's box and no more.
enum class Meant { Whole, Nothing, OneTile };
void CheckChange(benchmark::State& state, const SdlRenderer& renderer, Meant meant) {
  const PixelBox change = renderer.LastFrameChange();
  const PixelBox whole{0, 0, LogicalScreen::kWidth, LogicalScreen::kHeight};
  const int height = change.bottom - change.top, width = change.right - change.left;
  const bool asMeant = meant == Meant::Whole     ? change == whole
                       : meant == Meant::Nothing ? change.Empty()
                                                 : !change.Empty() && height <= kCell && width <= kCell;
  if (!asMeant) state.SkipWithError("the frames timed did not change what the case's name says");
}

std::unique_ptr<SdlRenderer> Offscreen(benchmark::State& state, bool keepFrames) {
  auto renderer = SdlRenderer::CreateOffscreen(LogicalScreen::kWidth, LogicalScreen::kHeight, FontDir());
  if (!renderer) {
    state.SkipWithError("no off-screen renderer");
    return nullptr;
  }
  renderer->SetKeepingFrames(keepFrames);
  return renderer;
}

// The screen frame after frame: whole with the kept frame off, or with it on either the same
// again (Nothing) or with its last tile changing colour every frame (OneTile).
void ScreenFrames(benchmark::State& state, Meant meant) {
  auto renderer = Offscreen(state, meant != Meant::Whole);
  if (!renderer) return;
  const std::vector<std::string> words = Words();
  DrawScreen(*renderer, words);  // fills the text cache, as the first frame of a screen does
  bool lit = false;
  for (auto _ : state) {
    lit = meant == Meant::OneTile && !lit;
    DrawScreen(*renderer, words, lit ? kBubble : kTile);
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  CheckChange(state, *renderer, meant);
}

void BM_SdlScreenFull200Shapes50Labels(benchmark::State& state) { ScreenFrames(state, Meant::Whole); }
BENCHMARK(BM_SdlScreenFull200Shapes50Labels)->Unit(benchmark::kMicrosecond);

void BM_SdlScreenUnchanged200Shapes50Labels(benchmark::State& state) { ScreenFrames(state, Meant::Nothing); }
BENCHMARK(BM_SdlScreenUnchanged200Shapes50Labels)->Unit(benchmark::kMicrosecond);

void BM_SdlScreenOneTileChanged200Shapes50Labels(benchmark::State& state) { ScreenFrames(state, Meant::OneTile); }
BENCHMARK(BM_SdlScreenOneTileChanged200Shapes50Labels)->Unit(benchmark::kMicrosecond);

// One shape a frame on a cleared screen, drawn whole (the kept frame is off, else a frame
// like the last would draw nothing); the clear and present are timed too (ClearOnly).
void BM_SdlShapeKind(benchmark::State& state, const std::function<void(Renderer&)>& draw) {
  auto renderer = Offscreen(state, false);
  if (!renderer) return;
  for (auto _ : state) {
    renderer->Clear(kBackground);
    draw(*renderer);
    renderer->Present();
  }
  CheckChange(state, *renderer, Meant::Whole);
}
// The swipe line: a smoothed path of 72 points around the wheel.
std::vector<Vec2> SwipePath() {
  std::vector<Vec2> points;
  for (int k = 0; k < 72; ++k) {
    const float angle = static_cast<float>(k) * 0.06f;
    points.push_back({240 + 110 * std::cos(angle), 630 + 110 * std::sin(angle)});
  }
  return points;
}
BENCHMARK_CAPTURE(BM_SdlShapeKind, ClearOnly, [](Renderer&) {})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SdlShapeKind, TranslucentDiscR140, [](Renderer& r) {
  r.FillCircle({240.3f, 630.4f}, 140.4f, kTile.WithAlpha(0.92f));
})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SdlShapeKind, RingR140, [](Renderer& r) {
  r.StrokeCircle({240.3f, 630.4f}, 140.4f, 4.16f, kTile.WithAlpha(0.8f));
})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SdlShapeKind, TiltedRoundedRect, [](Renderer& r) {
  r.FillRect({180.2f, 380.7f, 120, 60}, kTile, 14, 8);
})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SdlShapeKind, SwipeLine72Points, [points = SwipePath()](Renderer& r) {
  r.DrawPolyline(points, 8, kBubble);
})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SdlShapeKind, TranslucentSwipeLine72Points, [points = SwipePath()](Renderer& r) {
  r.DrawPolyline(points, 8, kBubble.WithAlpha(0.5f));
})->Unit(benchmark::kMicrosecond);
// A five-pointed star, which is not convex: five tips around a pentagon, as the icons draw it.
void DrawStar(Renderer& r) {
  constexpr int kCorners = 10;
  constexpr float kTurn = 6.2831853f / kCorners, kOuter = 40, kInner = 18;
  std::vector<Vec2> corners;
  for (int k = 0; k < kCorners; ++k) {
    const float angle = static_cast<float>(k) * kTurn, reach = k % 2 ? kInner : kOuter;
    corners.push_back({240 + reach * std::sin(angle), 400 - reach * std::cos(angle)});
  }
  const auto at = [&](int k) { return corners[static_cast<std::size_t>((k + kCorners) % kCorners)]; };
  for (int k = 0; k < kCorners; k += 2) r.FillPolygon({at(k - 1), at(k), at(k + 1)}, kBubble);
  r.FillPolygon({at(1), at(3), at(5), at(7), at(9)}, kBubble);
}
BENCHMARK_CAPTURE(BM_SdlShapeKind, Star, DrawStar)->Unit(benchmark::kMicrosecond);

// SDL's software renderer clearing and presenting a surface of the same size, nothing else.
void BM_BareSdlClearPresent(benchmark::State& state) { BenchBaseline::BareSdlClearPresent(state); }
BENCHMARK(BM_BareSdlClearPresent)->Unit(benchmark::kMicrosecond);

// The same screen's calls into a renderer that draws nothing: what the calls cost by themselves.
void BM_NullScreen200Shapes50Labels(benchmark::State& state) {
  NullRenderer null;
  const std::vector<std::string> words = Words();
  // Hidden behind an opaque pointer the calls stay virtual; otherwise a Release build sees
  // they do nothing and removes the whole loop.
  Renderer* renderer = &null;
  benchmark::DoNotOptimize(renderer);
  for (auto _ : state) {
    DrawScreen(*renderer, words);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_NullScreen200Shapes50Labels)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Lumora

BENCHMARK_MAIN();
