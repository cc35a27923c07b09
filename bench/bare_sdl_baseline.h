#pragma once
// The baseline that drawing benchmarks stand beside: a bare SDL clear-and-present of the
// game's logical screen with the software renderer, and nothing else.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include "engine/renderer.h"

namespace Lumora::BenchBaseline {

inline void BareSdlClearPresent(benchmark::State& state) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, LogicalScreen::kWidth, LogicalScreen::kHeight, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!renderer) {
    state.SkipWithError("no software renderer");
    if (surface) SDL_FreeSurface(surface);
    return;
  }
  for (auto _ : state) {
    SDL_SetRenderDrawColor(renderer, 30, 77, 107, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

}  // namespace Lumora::BenchBaseline
