#pragma once
// A headless screen with rewarded videos as the game runs them on the desktop: the real house
// ads (player, mediation, video network) from ad settings the test chooses, a dialog layer, a
// button beneath everything, and the screen's ad controller with its video-ads manager.
// Frames are stepped by hand; the player clicks and presses keys through the real input path.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "config/ad_settings.h"
#include "engine/engine.h"
#include "engine/fake_online_services.h"
#include "engine/fake_services.h"
#include "engine/widgets.h"
#include "services/ads/ad_controller.h"
#include "services/ads/house_ad_mediation.h"
#include "services/ads/house_ad_network.h"
#include "services/ads/house_ad_player.h"
#include "services/ads/house_ads.h"
#include "services/ads/screen_ads.h"
#include "services/ads/video_ads_manager.h"
#include "storage/csecure_prefs.h"
#include "storage/pref_access.h"
#include "support/process_state.h"
#include "ui/dialog_layer.h"
#include "ui/dialog_templates.h"
#include "ui/input_cover.h"
#include "ui/ui_builder.h"

namespace Lumora {

struct AdsFixture : ::testing::Test, FakeServices {
  static constexpr float kFrame = 1.f / 60.f;

  LumoraTest::FakeAnalytics analytics;
  std::unique_ptr<Engine> engine = std::make_unique<Engine>();
  std::unique_ptr<HouseAds> ads;
  GameObject* canvas = nullptr;
  DialogController* dialogs = nullptr;
  AdController* controller = nullptr;
  int screenClicks = 0;
  std::vector<RewardCallbackData> outcomes;

  AdsFixture() {
    Testing::ResetProcessState();
    AdController::ResetForNewProcess();
    context.analytics = &analytics;
    engine->camera().SetScreenSize(480, 800);
  }
  ~AdsFixture() override {
    ads.reset();
    engine.reset();
    Testing::ResetProcessState();
  }

  // The run's services, then one screen that offers videos.
  void Start(AdSettings settings = {}) {
    ads = std::make_unique<HouseAds>(*engine, settings, context);
    BuildScreen();
  }
  void BuildScreen() {
    canvas = UiBuilder::MakeCanvas(*engine);
    UiBuilder::MakeButton(canvas, "ScreenButton", "PLAY", {240, 300}, {200, 70}, {1, 0.5f, 0, 1},
                          [this] { ++screenClicks; });
    controller = ScreenAds::Add(canvas);
    dialogs = DialogLayer::Create(canvas, {});
    DialogTemplates::InstallCommon(*dialogs);
    Frames(1);
  }
  static void Consent() {
    WritePref(PrefCatalog::PrivacyPolicyAccepted, 1);
    WritePref(PrefCatalog::UsersAgeEntered, 1);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Step(kFrame);
  }
  void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }
  void Key(Lumora::Key key) {
    engine->input().Push(KeyDown{key, 0});
    Frames(1);
  }
  void ClickAt(Vec2 at) {
    engine->input().Push(PointerDown{at.x, at.y});
    Frames(1);
    engine->input().Push(PointerUp{at.x, at.y});
    Frames(1);
  }
  void Click(const GameObject& object) { ClickAt(engine->camera().WorldToScreen(object.WorldPosition())); }

  HouseAdPlayer& player() { return ads->player(); }
  VideoAdsManager& videoAds() { return *controller->videoAds; }
  // Asks for a video as a feature does, recording every outcome it hears.
  void Play() {
    controller->PlayRewardAd([this](RewardCallbackData data) { outcomes.push_back(data); });
  }
  // Steps to the end of the spot on screen and presses Close.
  void WatchToEnd() {
    for (int i = 0; i < 60 * 20 && !player().IsOver(); ++i) Frames(1);
    Click(*player().closeButton);
  }
  // Waits until Skip is offered and presses it.
  void SkipSpot() {
    for (int i = 0; i < 60 * 10 && !player().CanSkip(); ++i) Frames(1);
    Click(*player().skipButton);
  }
  int Events(const std::string& name) const {
    int n = 0;
    for (const std::string& e : analytics.events) n += e == name ? 1 : 0;
    return n;
  }
};

}  // namespace Lumora
