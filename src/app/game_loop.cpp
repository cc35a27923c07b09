#include "app/game_loop.h"

#include "app/frame_gate.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/audio.h"
#include "engine/debugger.h"
#include "app/online_services.h"
#include "engine/engine.h"
#include "engine/service_context.h"
#include "platform/ad_settings.h"
#include "platform/service_settings.h"
#include "services/house_ads.h"
#include "platform/game_prefs_store.h"
#include "engine/prefs_store.h"
#include "engine/scene_drawer.h"
#include "platform/sdl_audio.h"
#include "platform/sdl_renderer.h"
#include "platform/sdl_window.h"
#include "engine/service_context.h"
#include "screens/game_start.h"
#include "storage/salt_check.h"
#include "storage/key_prederivation.h"
#include "ui/palette.h"

namespace Lumora {
namespace {

constexpr float kFixedFrame = 1.f / 60.f;
constexpr float kLongestFrame = 0.1f;  // a stall (window dragged, machine busy) is not a time jump
constexpr int kDefaultHeadlessFrames = 60;

// Writes what the renderer holds now; says so on stderr when it cannot.
bool WriteScreenshot(Renderer* renderer, const std::string& file) {
  if (renderer && renderer->SavePng(file)) return true;
  std::fprintf(stderr, "lumora: cannot write screenshot %s\n", file.c_str());
  return false;
}

int RunHeadless(Engine& engine, const Settings& settings, const GameRunOptions& options) {
  auto renderer = SdlRenderer::CreateOffscreen(LogicalScreen::kWidth, LogicalScreen::kHeight,
                                               settings.contentDir / "fonts");
  if (renderer) engine.SetRenderer(renderer.get());
  GameStart start = StartGame(engine, {options.level, options.autoplay});
  if (!start.ok) return start.exitCode;
  const int frames = options.frames.value_or(options.autoplay ? -1 : kDefaultHeadlessFrames);
  for (int frame = 0; frames < 0 || frame < frames; ++frame) {
    engine.Step(kFixedFrame);
    if (engine.quitRequested()) break;
  }
  int code = FinishGame(engine);
  if (options.screenshot) {
    if (renderer) SceneDrawer::Draw(engine, *renderer, Palette::kBackground);
    if (!WriteScreenshot(renderer.get(), *options.screenshot) && code == 0) code = 1;
  }
  return code;
}

int RunWindowed(Engine& engine, const Settings& settings, const GameRunOptions& options) {
  std::unique_ptr<SdlWindow> window;
  if (auto error = SdlWindow::Open(window, settings.contentDir / "fonts")) {
    std::fprintf(stderr, "lumora: no display available (%s); run with --headless to play without a window\n",
                 error->c_str());
    return 1;
  }
  engine.SetRenderer(&window->Renderer());
  GameStart start = StartGame(engine, {options.level, options.autoplay});
  if (!start.ok) return start.exitCode;
  std::vector<InputEvent> events;
  bool screenshotFailed = false;
  FrameGate gate(settings.Get<bool>(FrameGateConst::kSetting, true));
  auto last = std::chrono::steady_clock::now();
  for (int frame = 0; !options.frames || frame < *options.frames; ++frame) {
    events.clear();
    const bool open = window->PollEvents(events);
    for (const InputEvent& e : events) engine.input().Push(e);
    const auto now = std::chrono::steady_clock::now();
    const float delta = std::min(std::chrono::duration<float>(now - last).count(), kLongestFrame);
    last = now;
    engine.Step(delta);
    const bool lastFrame = !open || engine.quitRequested() || (options.frames && frame + 1 == *options.frames);
    const bool repaint = window->TakeRepaintRequest() || (lastFrame && options.screenshot);
    if (gate.ShouldDraw(engine, Palette::kBackground, !events.empty(), repaint)) {
      SceneDrawer::Draw(engine, window->Renderer(), Palette::kBackground);
      if (lastFrame && options.screenshot) screenshotFailed = !WriteScreenshot(&window->Renderer(), *options.screenshot);
      window->Renderer().Present();
    }
    if (!open || engine.quitRequested()) break;
    // Vsync paces a GPU's frames already; without it (or with nothing drawn) sleep out the
    // rest of the frame instead of spinning, waking early for input.
    const auto spent = std::chrono::steady_clock::now() - now;
    window->WaitForEvents(static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::duration<float>(kFixedFrame) - spent).count()));
  }
  Debugger::Log("frames drawn: " + std::to_string(gate.drawn()) + ", idle frames skipped: " + std::to_string(gate.skipped()));
  const int code = FinishGame(engine);
  return code == 0 && screenshotFailed ? 1 : code;
}

}  // namespace

int RunGame(const Settings& settings, const GameRunOptions& options) {
  std::unique_ptr<PrefsStore> store;
  if (auto error = OpenGameStore(settings, store)) {
    std::fprintf(stderr, "lumora: %s\n", error->c_str());
    return 1;
  }
  // The run's services; headless runs are silent.
  std::unique_ptr<Audio> audio;
  if (options.headless) audio = std::make_unique<NullAudio>();
  else audio = std::make_unique<SdlAudio>();
  ServiceContext services;
  services.prefs = store.get();
  services.audio = audio.get();
  const ServiceContext::Scope installed(services);
  PrederiveFixedKeys();  // most are read before the first frame
  if (auto error = CheckSaltsReadSavedData()) {
    std::fprintf(stderr, "lumora: %s\n", error->c_str());
    return 2;
  }
  int code = 0;
  {
    Engine engine;  // its components are gone before the services they use
    engine.camera().SetScreenSize(LogicalScreen::kWidth, LogicalScreen::kHeight);
    OnlineServices online(ServiceSettings::Current(), settings, engine, services);
    online.Start(engine);
    HouseAds ads(engine, AdSettings::Current(), services);  // rewarded videos, played by our own player
    code = options.headless ? RunHeadless(engine, settings, options) : RunWindowed(engine, settings, options);
  }
  store->Save();
  return code;
}

}  // namespace Lumora
