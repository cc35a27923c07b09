// Autoplay's frames of logic over 50 levels on the real encrypted SQLite store, each frame
// timed in the main thread's processor time (a store write waiting for the disk is not
// counted; a key derivation is): the slowest beside the median, and how many frames took
// longer than about half a key derivation; of the frames over 3× the median, how many built a
// screen and how many wrote to the store (the rest did neither). Arg 1 derives the encrypted keys ahead on worker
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

#include "config/settings.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/prefs_store.h"
#include "engine/renderer.h"
#include "engine/service_context.h"
#include "platform/portable/game_prefs_store.h"
#include "screens/game_start.h"
#include "storage/csecure_prefs.h"
#include "storage/game_state.h"
#include "storage/key_prederivation.h"

namespace Lumora {
namespace {

constexpr int kLevels = 50;
constexpr float kFrame = 1.f / 60.f;
constexpr double kKeyDerivationMicros = 500;  // one costs about 1 ms here
constexpr int kSceneFrame = 1, kWriteFrame = 2;

// Passes everything to the game's store, counting the writes, so that a slow frame can be told
// apart as one that wrote (each write outside a batch is a commit).
class CountingStore : public PrefsStore {
 public:
  explicit CountingStore(PrefsStore& inner) : inner_(inner) {}
  int writes = 0;

  int GetInt(std::string_view key, int defaultValue) const override { return inner_.GetInt(key, defaultValue); }
  float GetFloat(std::string_view key, float defaultValue) const override { return inner_.GetFloat(key, defaultValue); }
  std::string GetString(std::string_view key, std::string_view defaultValue) const override {
    return inner_.GetString(key, defaultValue);
  }
  void SetInt(std::string_view key, int value) override { ++writes, inner_.SetInt(key, value); }
  void SetFloat(std::string_view key, float value) override { ++writes, inner_.SetFloat(key, value); }
  void SetString(std::string_view key, std::string_view value) override { ++writes, inner_.SetString(key, value); }
  bool HasKey(std::string_view key) const override { return inner_.HasKey(key); }
  void DeleteKey(std::string_view key) override { ++writes, inner_.DeleteKey(key); }
  void DeleteAll() override { ++writes, inner_.DeleteAll(); }
  void Save() override { inner_.Save(); }
  void SaveInBackground() override { inner_.SaveInBackground(); }
  std::map<std::string, PrefsValue> Entries() const override { return inner_.Entries(); }
  void BeginBatch() override { inner_.BeginBatch(); }
  void EndBatch() override { inner_.EndBatch(); }
  std::string WriteProblem() const override { return inner_.WriteProblem(); }
  std::string OpenReport() const override { return inner_.OpenReport(); }

 private:
  PrefsStore& inner_;
};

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
    std::vector<int> frameKinds;
    {
      std::unique_ptr<PrefsStore> store;
      if (auto error = OpenGameStore(settings, store)) {
        state.SkipWithError(error->c_str());
        break;
      }
      NullAudio audio;
      ServiceContext services;
      CountingStore counting(*store);
      services.prefs = &counting;
      services.audio = &audio;
      const ServiceContext::Scope installed(services);
      CSecurePrefs::ResetForTest();
      GameState::Reset();
      PrederiveFixedKeys();
      CSecurePrefs::WaitForPrederived();
      Engine engine;
      engine.camera().SetScreenSize(LogicalScreen::kWidth, LogicalScreen::kHeight);
      int scenes = 0;
      engine.onSceneLoaded.Subscribe([&scenes](std::string_view) { ++scenes; });
      state.ResumeTiming();
      StartGame(engine, {std::nullopt, kLevels});
      while (!engine.quitRequested()) {
        const int scenesBefore = scenes, writesBefore = counting.writes;
        const double start = ThreadMicros();
        engine.Step(kFrame);
        frameMicros.push_back(ThreadMicros() - start);
        frameKinds.push_back(scenes != scenesBefore ? kSceneFrame : counting.writes != writesBefore ? kWriteFrame : 0);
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
      // What the frames over 3× the median did: built a screen, wrote to the store, or neither.
      int overScene = 0, overWrite = 0;
      for (std::size_t k = 0; k < frameMicros.size(); ++k) {
        if (frameMicros[k] <= 3 * median) continue;
        overScene += frameKinds[k] == kSceneFrame;
        overWrite += frameKinds[k] == kWriteFrame;
      }
      state.counters["over_3x_scene"] = overScene;
      state.counters["over_3x_write"] = overWrite;
      state.counters["over_500us"] =
          static_cast<double>(sorted.end() - std::upper_bound(sorted.begin(), sorted.end(), kKeyDerivationMicros));
    }
    state.ResumeTiming();
  }
  SetKeyPrederivation(true);
}
BENCHMARK(BM_AutoplayFiftyLevelsFrameSpread)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Lumora

BENCHMARK_MAIN();
