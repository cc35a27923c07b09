// The online services' cost to a frame: an analytics event logged on the main thread (the
// file is written on another thread), with and without an upload endpoint; and a game screen
// played frame by frame at 60 Hz while a remote-configuration fetch waits 3 s for a loopback
// server, reporting the slowest and the median frame of that same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "board/wheel/pan.h"
#include "config/settings.h"
#include "engine/engine.h"
#include "engine/memory_prefs_store.h"
#include "engine/scene_drawer.h"
#include "engine/service_context.h"
#include "engine/web_client.h"
#include "platform/desktop/curl_web_client.h"
#include "platform/desktop/sdl_renderer.h"
#include "screens/scene_flow.h"
#include "screens/screen_fader.h"
#include "services/analytics/local_analytics.h"
#include "services/remote/web_remote_config.h"
#include "storage/game_state.h"
#include "support/loopback_http_server.h"
#include "ui/palette.h"

namespace Lumora {
namespace {

constexpr float kFrame = 1.f / 60.f;

// Takes requests and never answers: the benchmark never ticks the uploader anyway.
class SilentWebClient : public WebClient {
 public:
  void Send(WebRequest, Completion) override {}
};

std::filesystem::path BenchDir(const char* name) {
  auto dir = std::filesystem::temp_directory_path() / name;
  std::filesystem::remove_all(dir);
  return dir;
}

void LogEvents(benchmark::State& state, const std::string& endpoint) {
  const auto dir = BenchDir("lumora_bench_analytics");
  MainThreadQueue queue;
  SilentWebClient web;
  LocalAnalytics::Options options;
  options.dataDir = dir;
  options.appVersion = "bench";
  options.endpoint = endpoint;
  options.maxOutbox = 1 << 30;  // measure the push, not the overflow path
  {
    LocalAnalytics analytics(options, &web, queue);
    long n = 0;
    for (auto _ : state) {
      analytics.LogEvent("Level_Completed");
      if (++n % 4096 == 0) {  // keep the writer's queue from filling (dropped lines cost less)
        state.PauseTiming();
        analytics.FlushFiles();
        state.ResumeTiming();
      }
    }
  }
  std::filesystem::remove_all(dir);
}

void BM_AnalyticsLogEvent(benchmark::State& state) { LogEvents(state, ""); }
BENCHMARK(BM_AnalyticsLogEvent)->Unit(benchmark::kNanosecond);

void BM_AnalyticsLogEventWithEndpoint(benchmark::State& state) { LogEvents(state, "https://stats.lumora.example/b"); }
BENCHMARK(BM_AnalyticsLogEventWithEndpoint)->Unit(benchmark::kNanosecond);

// World 5, sub-world 0, level 10: a 7-letter wheel, dragged across every frame and drawn
// with the software renderer, paced at 60 Hz, while the fetch waits.
void BM_FramesDuringSlowRemoteFetch(benchmark::State& state) {
  MemoryPrefsStore store;
  ServiceContext services{.prefs = &store};
  const ServiceContext::Scope installed{services};
  Settings::Current().contentDir = LUMORA_SOURCE_CONTENT_DIR;
  LumoraTest::LoopbackHttpServer server(
      [](const LumoraTest::HttpRequestSeen&) {
        LumoraTest::HttpReply reply;
        reply.delay = std::chrono::milliseconds(3000);
        reply.body = R"({"TimerPanelTimeGap": 300})";
        return reply;
      },
      16, std::chrono::seconds(120));
  for (auto _ : state) {
    Engine engine;
    engine.camera().SetScreenSize(LogicalScreen::kWidth, LogicalScreen::kHeight);
    auto renderer = SdlRenderer::CreateOffscreen(LogicalScreen::kWidth, LogicalScreen::kHeight,
                                                 Settings::Current().contentDir / "fonts");
    if (!renderer) {
      state.SkipWithError("no off-screen renderer");
      break;
    }
    engine.SetRenderer(renderer.get());
    GameState::Reset();
    GameState::currentWorld = 5;
    GameState::currentSubWorld = 0;
    GameState::currentLevel = 10;
    SceneFlow::ShowGame(engine);
    // The screen fades in; the wheel places its letters once the level is loaded.
    while (!Pan::instance || ScreenFader::IsFading(engine)) engine.Step(kFrame);
    engine.Step(kFrame);
    auto slot = [&](int k) {
      return engine.camera().WorldToScreen((*Pan::instance->letterPositions)[static_cast<size_t>(k)]);
    };
    engine.input().Push(PointerDown{slot(0).x, slot(0).y});
    engine.Step(kFrame);

    CurlWebClient web(engine.mainThread(), {});
    WebRemoteConfig config(server.Url("/rc.json"), {}, &web, engine.mainThread());
    bool done = false;
    config.FetchCompleted.Subscribe([&](bool) { done = true; });
    auto playFrame = [&](int frame) {
      const Vec2 p = frame % 2 ? slot(5) * 0.5f + slot(6) * 0.5f : slot(6) * 0.5f + slot(0) * 0.5f;
      engine.input().Push(PointerMove{p.x, p.y});
      engine.Step(kFrame);
      SceneDrawer::Draw(engine, *renderer, Palette::kBackground);
      renderer->Present();
    };
    // The first drawn frames fill the glyph caches; that cost is not the fetch's.
    for (int frame = 0; frame < 10; ++frame) playFrame(frame);
    std::vector<double> frameUs;
    auto next = std::chrono::steady_clock::now();
    const bool fetching = state.range(0) != 0;
    const int frames = fetching ? 60 * 10 : 182;  // the control run: as many frames, no fetch
    for (int frame = 0; (fetching ? !done : true) && frame < frames; ++frame) {
      const auto start = std::chrono::steady_clock::now();
      if (frame == 0 && fetching) config.Fetch();  // started inside a frame, as the game does
      playFrame(frame);
      frameUs.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
      next += std::chrono::microseconds(16667);
      std::this_thread::sleep_until(next);
    }
    if (fetching && (!done || config.GetInt("TimerPanelTimeGap", 600) != 300)) {
      state.SkipWithError("the fetch did not complete with the served value");
      break;
    }
    std::vector<double> sorted = frameUs;
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted[sorted.size() / 2];
    state.counters["frames"] = static_cast<double>(frameUs.size());
    state.counters["median_us"] = median;
    state.counters["slowest_us"] = sorted.back();
    state.counters["slowest_over_median"] = sorted.back() / median;
    state.counters["p99_us"] = sorted[sorted.size() * 99 / 100];
    state.counters["over_2x_median"] =
        static_cast<double>(std::count_if(sorted.begin(), sorted.end(), [&](double us) { return us > 2 * median; }));
  }
}
// Arg 1: during the fetch; arg 0: the same play with no fetch, to tell the machine's own
// hiccups (other processes) from the fetch's.
BENCHMARK(BM_FramesDuringSlowRemoteFetch)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Lumora

BENCHMARK_MAIN();
