// Autoplay's frames of logic over 50 levels on the real encrypted SQLite store, each frame
// timed in the main thread's processor time (a store write waiting for the disk is not
// counted; a key derivation is): the slowest beside the median, and how many frames took
// longer than about half a key derivation. Arg 1 derives the encrypted keys ahead on worker
// threads, as the game does; arg 0, the baseline in the same run, derives each one at its
// first use on the main thread. Counters are from the last repetition.
// Frames here run back to back, a thousand times faster than the game plays them, so the
// start-up derivations are awaited before the first frame: in the game the first of those
// keys is used seconds after start-up, long after the workers are done.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/prefs_store.h"
#include "engine/renderer.h"
#include "engine/service_context.h"
#include "platform/game_prefs_store.h"
#include "platform/settings.h"
#include "screens/game_start.h"
#include "storage/csecure_prefs.h"
#include "storage/game_state.h"
#include "storage/key_prederivation.h"

namespace Lumora {
namespace {

constexpr int kLevels = 50;
constexpr float kFrame = 1.f / 60.f;
constexpr double kKeyDerivationMicros = 500;  // one costs about 1 ms here

double ThreadMicros() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

void BM_AutoplayFiftyLevelsFrameSpread(benchmark::State& state) {
  SetKeyPrederivation(state.range(0) != 0);
  for (auto _ : state) {
    state.PauseTiming();
    char pattern[] = "/tmp/lumora-bench-autoplay-XXXXXX";
    const std::filesystem::path dir = mkdtemp(pattern);
    Settings settings;
    settings.dataDir = dir;
    settings.contentDir = LUMORA_SOURCE_CONTENT_DIR;
    Settings::Current().contentDir = settings.contentDir;
    std::vector<double> frameMicros;
    {
      std::unique_ptr<PrefsStore> store;
      if (auto error = OpenGameStore(settings, store)) {
        state.SkipWithError(error->c_str());
        break;
      }
      NullAudio audio;
      ServiceContext services;
      services.prefs = store.get();
      services.audio = &audio;
      const ServiceContext::Scope installed(services);
      CSecurePrefs::ResetForTest();
      GameState::Reset();
      PrederiveFixedKeys();
      CSecurePrefs::WaitForPrederived();
      Engine engine;
      engine.camera().SetScreenSize(LogicalScreen::kWidth, LogicalScreen::kHeight);
      state.ResumeTiming();
      StartGame(engine, {std::nullopt, kLevels});
      while (!engine.quitRequested()) {
        const double start = ThreadMicros();
        engine.Step(kFrame);
        frameMicros.push_back(ThreadMicros() - start);
      }
      state.PauseTiming();
      FinishGame(engine);
      store->Save();
    }
    std::filesystem::remove_all(dir);
    std::vector<double> sorted = frameMicros;
    std::sort(sorted.begin(), sorted.end());
    if (!sorted.empty()) {
      const double median = sorted[sorted.size() / 2], slowest = sorted.back();
      state.counters["frames"] = static_cast<double>(sorted.size());
      state.counters["median_us"] = median;
      state.counters["p999_us"] = sorted[sorted.size() * 999 / 1000];
      state.counters["slowest_us"] = slowest;
      state.counters["slowest_over_median"] = slowest / median;
      state.counters["over_3x"] =
          static_cast<double>(sorted.end() - std::upper_bound(sorted.begin(), sorted.end(), 3 * median));
      state.counters["over_500us"] =
          static_cast<double>(sorted.end() - std::upper_bound(sorted.begin(), sorted.end(), kKeyDerivationMicros));
    }
    state.ResumeTiming();
  }
  SetKeyPrederivation(true);
}
BENCHMARK(BM_AutoplayFiftyLevelsFrameSpread)->Arg(0)->Arg(1)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Lumora

BENCHMARK_MAIN();
