#include "app/game_loop.h"

#include "app/desktop_notices.h"
#include "app/display_frames.h"
#include "app/frame_gate.h"
#include "app/input_recording_file.h"
#include "app/started_wall_clock.h"
#include "app/window_memory.h"

#include <signal.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "app/online_services.h"
#include "config/ad_settings.h"
#include "config/service_settings.h"
#include "engine/audio.h"
#include "engine/debugger.h"
#include "engine/engine.h"
#include "engine/prefs_store.h"
#include "engine/scene_drawer.h"
#include "engine/seeded_random.h"
#include "engine/service_context.h"
#include "platform/desktop/curl_web_client.h"
#include "platform/desktop/desktop_motion.h"
#include "platform/desktop/sdl_audio.h"
#include "platform/desktop/sdl_renderer.h"
#include "platform/desktop/sdl_window.h"
#include "platform/desktop/speech_dispatcher_speech.h"
#include "platform/desktop/xdg_url_opener.h"
#include "platform/portable/game_prefs_store.h"
#include "screens/game_start.h"
#include "services/ads/house_ads.h"
#include "storage/key_prederivation.h"
#include "storage/salt_check.h"
#include "ui/access/narrator.h"
#include "ui/access/spoken_focus.h"
#include "ui/palette.h"

namespace Lumora {
namespace {

// Unix time in seconds with microseconds, as `date +%s.%N` gives it.
std::string WallClockStamp() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  char text[32];
  std::snprintf(text, sizeof text, "%.6f", std::chrono::duration<double>(now).count());
  return text;
}

constexpr float kFixedFrame = 1.f / 60.f;
constexpr int kDefaultHeadlessFrames = 60;
constexpr uint64_t kRecordedPlaySeed = 20261230;

// Writes what the renderer holds now; says so on stderr when it cannot.
bool WriteScreenshot(Renderer* renderer, const std::string& file) {
  if (renderer && renderer->SavePng(file)) return true;
  std::fprintf(stderr, "lumora: cannot write screenshot %s\n", file.c_str());
  return false;
}

// A terminal's Ctrl-C or a polite kill ends a headless run the way its last frame would, so
// the run still quits (OnApplicationQuit) and saves. (A window hears these from SDL as a close.)
std::atomic<bool> stopAsked{false};
extern "C" void AskToStop(int) { stopAsked = true; }

class StopSignals {
 public:
  StopSignals() {
    struct sigaction action {};
    action.sa_handler = AskToStop;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &previousInt_);
    sigaction(SIGTERM, &action, &previousTerm_);
  }
  ~StopSignals() {
    sigaction(SIGINT, &previousInt_, nullptr);
    sigaction(SIGTERM, &previousTerm_, nullptr);
  }
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

 private:
  struct sigaction previousInt_ {
  }, previousTerm_{};
};

// What a run does with recorded input: plays a replay in, writes a recording out.
struct InputTape {
  std::vector<RecordedInput> replay;
  std::optional<InputRecordingWriter> recording;

  void Load(Engine& engine) const { engine.inputScript().Add(replay); }
  // After a frame: what it took in goes to the recording.
  void Keep(const Engine& engine, const Input& input) {
    if (recording) recording->Write(engine.nextFrame() - 1, input.TakenThisFrame());
  }
  // Frames a headless replay runs without --frames: up to its last event, and a second more
  // so that what the last input started can be seen.
  int ReplayFrames() const {
    return replay.empty() ? kDefaultHeadlessFrames : static_cast<int>(replay.back().frame) + 1 + kDefaultHeadlessFrames;
  }
};

int RunHeadless(Engine& engine, const Settings& settings, const GameRunOptions& options, InputTape& tape) {
  auto renderer =
      SdlRenderer::CreateOffscreen(LogicalScreen::kWidth, LogicalScreen::kHeight, settings.contentDir / "fonts");
  if (renderer) engine.SetRenderer(renderer.get());
  tape.Load(engine);
  GameStart start = StartGame(engine, {options.level, options.autoplay});
  if (!start.ok) return start.exitCode;
  const int frames = options.frames.value_or(options.autoplay ? -1
                                             : options.replay ? tape.ReplayFrames()
                                                              : kDefaultHeadlessFrames);
  const StopSignals stopSignals;
  for (int frame = 0; frames < 0 || frame < frames; ++frame) {
    engine.Step(kFixedFrame);
    tape.Keep(engine, engine.input());
    if (engine.quitRequested() || stopAsked) break;
  }
  int code = FinishGame(engine);
  if (options.screenshot) {
    if (renderer) SceneDrawer::Draw(engine, *renderer, Palette::kBackground);
    if (!WriteScreenshot(renderer.get(), *options.screenshot) && code == 0) code = 1;
  }
  return code;
}

int RunWindowed(Engine& engine, const Settings& settings, const GameRunOptions& options, InputTape& tape) {
  std::unique_ptr<SdlWindow> window;
  if (auto error = SdlWindow::Open(window, settings.contentDir / "fonts", RememberedWindow())) {
    std::fprintf(stderr, "lumora: no display available (%s); run with --headless to play without a window\n",
                 error->c_str());
    return 1;
  }
  engine.SetRenderer(&window->Renderer());
  const WindowPlacement opened = window->Placement();
  tape.Load(engine);
  GameStart start = StartGame(engine, {options.level, options.autoplay});
  if (!start.ok) return start.exitCode;
  bool screenshotFailed = false;
  FrameGate gate(settings.Get<bool>(FrameGateConst::kSetting, true));
  const std::optional<float> fixedStep =
      options.record || options.replay ? std::optional<float>(kFixedFrame) : std::nullopt;
  DisplayFrames frames(*window, engine, gate, window->RefreshRate(), DisplayClock::Steady(), fixedStep);
  Debugger::Log("frames paced to " + std::to_string(std::lround(1 / frames.interval())) + " a second");
  DisplayFrameHooks hooks{.afterStep = [&] { tape.Keep(engine, engine.input()); }, .beforeLastPresent = {}};
  if (options.screenshot)
    hooks.beforeLastPresent = [&](SdlRenderer& r) { screenshotFailed = !WriteScreenshot(&r, *options.screenshot); };
  for (int frame = 0; !options.frames || frame < *options.frames; ++frame) {
    const DisplayFrames::Outcome outcome = frames.Run(options.frames && frame + 1 == *options.frames, hooks);
    // A stamp a launcher can set against its own clock: how long the window stayed empty.
    if (outcome.drawn && gate.drawn() == 1) Debugger::Log("first frame presented at " + WallClockStamp());
    if (!outcome.open) break;
  }
  Debugger::Log("frames drawn: " + std::to_string(gate.drawn()) +
                ", idle frames skipped: " + std::to_string(gate.skipped()));
  RememberWindow(opened, window->Placement());
  const int code = FinishGame(engine);
  return code == 0 && screenshotFailed ? 1 : code;
}

// Bad recording files are refused before anything touches the data dir.
std::optional<std::string> OpenTape(const GameRunOptions& options, InputTape& tape) {
  if (options.replay) {
    if (auto error = ReadInputRecording(*options.replay, tape.replay)) return error;
  }
  if (options.record) return InputRecordingWriter::Open(*options.record, tape.recording);
  return std::nullopt;
}

// The run's services over the opened store; headless runs (tests, tools) are silent, send no
// desktop notices and go by the motion setting alone.
class RunServices {
 public:
  RunServices(const Settings& settings, const GameRunOptions& options, PrefsStore& store) {
    if (options.headless) {
      audio_ = std::make_unique<NullAudio>();
    } else {
      auto sdlAudio = std::make_unique<SdlAudio>();
      speakers_ = sdlAudio.get();
      audio_ = std::move(sdlAudio);
    }
    context.prefs = &store;
    context.audio = audio_.get();
    if (options.now) context.clock = &startedClock_.emplace(*options.now);
    context.speech = &speech_;
    Narrator::SetForcedOn(options.speak);
    SpokenFocus::Install();
    if (options.headless) return;
    context.systemAsksLessMotion = DesktopMotion::AnimationsOff();
    context.notifications = &notices_.emplace(settings, options.executable, context.clock).notifications;
    notices_->DeliverDueApart();
  }
  // The process ends next: the sound device closes without waiting on SDL's device detection.
  void CloseForExit() {
    if (speakers_) speakers_->CloseForExit();
  }

  ServiceContext context;

 private:
  std::unique_ptr<Audio> audio_;
  SdlAudio* speakers_ = nullptr;
  std::optional<StartedWallClock> startedClock_;
  SpeechDispatcherSpeech speech_;  // reaches speech-dispatcher only once something is said
  std::optional<DesktopNotices> notices_;
};

int PlayOnEngine(const Settings& settings, const GameRunOptions& options, InputTape& tape, ServiceContext& services) {
  Engine engine;  // its components are gone before the services they use
  engine.camera().SetScreenSize(LogicalScreen::kWidth, LogicalScreen::kHeight);
  // Web, analytics, remote settings and review: their answers run on this engine's loop,
  // and they stop (dropping what is pending) before the engine goes.
  OnlineServices online(
      ServiceSettings::Current(), settings, engine, services,
      std::make_unique<CurlWebClient>(engine.mainThread(), CurlWebClient::OptionsFrom(ServiceSettings::Current())),
      std::make_unique<XdgUrlOpener>());
  online.Start(engine);
  HouseAds ads(engine, AdSettings::Current(), services);  // rewarded videos, played by our own player
  return options.headless ? RunHeadless(engine, settings, options, tape) : RunWindowed(engine, settings, options, tape);
}

}  // namespace

int RunGame(const Settings& settings, const GameRunOptions& options) {
  InputTape tape;
  if (auto error = OpenTape(options, tape)) {
    std::fprintf(stderr, "lumora: %s\n", error->c_str());
    return 2;
  }
  // Shuffles, tilts and praise come from a fixed seed in recorded and replayed runs, so the
  // same input plays the same game.
  if (options.record || options.replay) SeededRandom::ReplaceClockWith(kRecordedPlaySeed);
  std::unique_ptr<PrefsStore> store;
  if (auto error = OpenGameStore(settings, store)) {
    std::fprintf(stderr, "lumora: %s\n", error->c_str());
    return 1;
  }
  RunServices services(settings, options, *store);
  const ServiceContext::Scope installed(services.context);
  PrederiveFixedKeys();  // most are read before the first frame
  if (auto error = CheckSaltsReadSavedData()) {
    std::fprintf(stderr, "lumora: %s\n", error->c_str());
    return 2;
  }
  int code = PlayOnEngine(settings, options, tape, services.context);
  if (tape.recording && !tape.recording->Ok()) {
    std::fprintf(stderr, "lumora: the recording %s could not be written completely\n", options.record->c_str());
    if (code == 0) code = 1;
  }
  store->Save();
  store->KeepGoodCopy();  // the run's last writes belong in the copy too (taken as the store closes)
  services.CloseForExit();
  return code;
}

}  // namespace Lumora
