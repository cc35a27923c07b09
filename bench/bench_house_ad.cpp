// The house-ad overlay's logic per frame: one frame of the game screen (a level open, nothing
// touched) with the rewarded-video services of a desktop run and no video showing, beside the
// same frame with the house-ad spot playing over it (the countdown, its controls, the input
// cover), and the overlay alone on an otherwise empty engine. Drawing is not included.
#include <benchmark/benchmark.h>

#include <memory>

#include "board/wheel/pan.h"
#include "config/ad_settings.h"
#include "config/settings.h"
#include "engine/engine.h"
#include "engine/memory_prefs_store.h"
#include "engine/renderer.h"
#include "engine/service_context.h"
#include "screens/scene_flow.h"
#include "screens/screen_fader.h"
#include "services/ads/ad_controller.h"
#include "services/ads/house_ad_player.h"
#include "services/ads/house_ads.h"
#include "storage/game_state.h"

namespace Lumora {
namespace {

constexpr float kFrame = 1.f / 60.f;

struct GameScreenWithAds {
  GameScreenWithAds() {
    Settings::Current().contentDir = LUMORA_SOURCE_CONTENT_DIR;
    engine.camera().SetScreenSize(LogicalScreen::kWidth, LogicalScreen::kHeight);
    GameState::Reset();
    ads = std::make_unique<HouseAds>(engine, AdSettings{}, services);
    SceneFlow::ShowGame(engine);
    while (!Pan::instance || ScreenFader::IsFading(engine)) engine.Step(kFrame);
    for (int i = 0; i < 180; ++i) engine.Step(kFrame);  // the placements are loaded
  }
  ~GameScreenWithAds() { ads.reset(); }
  // A spot from its start, as the free-rubies or the hint's video starts one.
  bool StartSpot() {
    return ads->player().Play({HouseAdPlayer::kMaxSeconds, "Mumbai", true}, [](SpotEnd) {});
  }

  MemoryPrefsStore store;
  ServiceContext services{.prefs = &store};
  const ServiceContext::Scope installed{services};  // outlives the engine
  Engine engine;
  std::unique_ptr<HouseAds> ads;
};

void BM_GameScreenFrameNoAd(benchmark::State& state) {
  GameScreenWithAds screen;
  for (auto _ : state) screen.engine.Step(kFrame);
}
BENCHMARK(BM_GameScreenFrameNoAd)->Unit(benchmark::kMicrosecond);

void BM_GameScreenFrameWithHouseAd(benchmark::State& state) {
  GameScreenWithAds screen;
  if (!screen.StartSpot()) {
    state.SkipWithError("the spot did not start");
    return;
  }
  for (auto _ : state) {
    screen.engine.Step(kFrame);
    if (screen.ads->player().IsOver()) {  // a spot runs 15 s at most: start the next one untimed
      state.PauseTiming();
      screen.ads->player().Skip();
      screen.ads->player().Close();
      screen.StartSpot();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_GameScreenFrameWithHouseAd)->Unit(benchmark::kMicrosecond);

// The overlay alone: an engine holding only the house-ad player, its spot playing, stepped
// frame by frame (the engine's own per-frame work included).
void BM_HouseAdOverlayAloneFrame(benchmark::State& state) {
  MemoryPrefsStore store;
  ServiceContext services{.prefs = &store};
  const ServiceContext::Scope installed{services};
  Engine engine;
  engine.camera().SetScreenSize(LogicalScreen::kWidth, LogicalScreen::kHeight);
  HouseAds ads(engine, AdSettings{}, services);
  const HouseAdPlayer::Spot spot{HouseAdPlayer::kMaxSeconds, "Mumbai", true};
  ads.player().Play(spot, [](SpotEnd) {});
  for (auto _ : state) {
    engine.Step(kFrame);
    if (ads.player().IsOver()) {
      state.PauseTiming();
      ads.player().Close();
      ads.player().Play(spot, [](SpotEnd) {});
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_HouseAdOverlayAloneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Lumora

BENCHMARK_MAIN();
