// Changing screen must not drop a frame: building each screen and running its first frame
// (components started; for the game screen, the level loaded into wheel and board), from a
// screen already showing, as the fader does it under its veil.
#include <benchmark/benchmark.h>

#include <functional>

#include "config/settings.h"
#include "engine/engine.h"
#include "engine/memory_prefs_store.h"
#include "engine/service_context.h"
#include "screens/first_screen.h"
#include "screens/game_screen.h"
#include "screens/home_screen.h"
#include "screens/journey_end_screen.h"
#include "screens/levels_screen.h"
#include "screens/world_map_screen.h"
#include "storage/game_state.h"
#include "storage/prefs.h"

namespace Lumora {
namespace {

constexpr float kFrame = 1.f / 60.f;

struct ScreenBench {
  ScreenBench() {
    Settings::Current().contentDir = LUMORA_SOURCE_CONTENT_DIR;
    engine.camera().SetScreenSize(480, 800);
    GameState::Reset();
    // A player well into the journey: every kind of city and level on the map.
    Prefs::SetUnlockedWorld(2);
    Prefs::SetUnlockedSubWorld(3);
    Prefs::SetUnlockedLevel(9);
    // World 5, sub-world 0, level 10: a 7-letter wheel and a full board.
    GameState::currentWorld = 5;
    GameState::currentSubWorld = 0;
    GameState::currentLevel = 10;
  }
  // Loads the screen, then the frame in which its components start.
  void Change(const std::function<void(Engine&)>& build) {
    engine.LoadScene("Bench", build);
    engine.Step(kFrame);
    engine.Step(kFrame);
  }

  MemoryPrefsStore store;
  ServiceContext services{.prefs = &store};
  const ServiceContext::Scope installed{services};  // outlives the engine
  Engine engine;
};

void BM_BuildScreen(benchmark::State& state, void (*build)(Engine&)) {
  ScreenBench bench;
  bench.Change(BuildHomeScreen);
  for (auto _ : state) bench.Change(build);
  state.counters["objects"] = static_cast<double>(bench.engine.ObjectCount());
}
BENCHMARK_CAPTURE(BM_BuildScreen, First, BuildFirstScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BuildScreen, Home, BuildHomeScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BuildScreen, WorldMap, BuildWorldMapScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BuildScreen, Levels, BuildLevelsScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BuildScreen, Game, BuildGameScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BuildScreen, JourneyEnd, BuildJourneyEndScreen)->Unit(benchmark::kMicrosecond);

// The frames around it: one step while the veil fades, for comparison.
void BM_IdleHomeFrame(benchmark::State& state) {
  ScreenBench bench;
  bench.Change(BuildHomeScreen);
  for (auto _ : state) bench.engine.Step(kFrame);
}
BENCHMARK(BM_IdleHomeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Lumora

BENCHMARK_MAIN();
