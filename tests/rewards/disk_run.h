#pragma once
// One run of the game over a data dir on disk: the real SQLite store, a wall clock set by
// hand, a dialog layer and a screen with the ruby balance and the app's ruby fly. It starts
// the way the game does, paying first what the last run still owed. A test runs one in a
// child it kills (support/killed_run.h), then another over the same dir as the next start.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/recording_audio.h"
#include "engine/service_context.h"
#include "engine/wall_clock.h"
#include "platform/desktop/sqlite_prefs_store.h"
#include "rewards/currency/coin_fly_controller.h"
#include "rewards/currency/currency_controller.h"
#include "rewards/currency/promised_rubies.h"
#include "rewards/currency/ruby_templates.h"
#include "support/killed_run.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_layer.h"
#include "ui/ui_builder.h"

namespace Lumora::RewardsTest {

struct DiskRun {
  static constexpr float kFrame = 1.f / 60.f;

  explicit DiskRun(const std::filesystem::path& dir, double localNow) : disk(dir) {
    clock.now = localNow;
    CurrencyController::onBalanceChanged.Clear();
    CurrencyController::onBallanceIncreased.Clear();
    engine.camera().SetScreenSize(480, 800);
    PromisedRubies::SettleFromLastRun();
    fly = CoinFlyController::Create(engine, RubyTemplates::MakeFlyingRuby);
    canvas = UiBuilder::MakeCanvas(engine);
    RubyTemplates::MakeRubyBalance(canvas, {400, 766});
    reward = UiBuilder::MakePanel(canvas, "Reward", {240, 300}, {60, 60}, {1, 1, 1, 1}, 0);
    dialogs = DialogLayer::Create(canvas, {});
    engine.Step(kFrame);
  }
  DiskRun(const DiskRun&) = delete;
  DiskRun& operator=(const DiskRun&) = delete;

  // Kills the run (support/killed_run.h) the first time a commit is about to write `key`.
  void KillAtWriteOf(std::string key) {
    disk.beforeRowWrittenForTest = [key = std::move(key)](std::string_view written) {
      if (written == key) LumoraTest::KillHere();
      return SqlitePrefsStore::InjectedFault::None;
    };
  }
  void StepSeconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) engine.Step(kFrame);
  }

  SqlitePrefsStore disk;
  RecordingAudio audio;
  FakeWallClock clock;
  ServiceContext services{.prefs = &disk, .audio = &audio, .clock = &clock};
  ServiceContext::Scope installed{services};
  Engine engine;  // after the services: its objects go while they are still installed
  CoinFlyController* fly = nullptr;
  GameObject* canvas = nullptr;
  GameObject* reward = nullptr;
  DialogController* dialogs = nullptr;
};

// A fresh data dir for one test, removed after it.
struct DiskRunDir {
  DiskRunDir() {
    char pattern[] = "/tmp/lumora-owed-XXXXXX";
    if (mkdtemp(pattern)) path = pattern;
  }
  ~DiskRunDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::filesystem::path path;
};

}  // namespace Lumora::RewardsTest
