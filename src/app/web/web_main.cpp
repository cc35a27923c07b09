// main() of the browser build: the page's query string stands for the command line, the
// game runs over the web backends, and the frame loop is the browser's (one call per display
// refresh) with the desktop's rule for idle frames: logic steps every frame, a frame is drawn
// only when its picture, input or the page asks.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/command_line.h"
#include "app/frame_gate.h"
#include "app/online_services.h"
#include "app/started_wall_clock.h"
#include "board/wheel/pan.h"
#include "config/ad_settings.h"
#include "config/service_settings.h"
#include "config/settings.h"
#include "engine/audio.h"
#include "engine/camera.h"
#include "engine/debugger.h"
#include "engine/engine.h"
#include "engine/prefs_store.h"
#include "engine/scene_drawer.h"
#include "engine/service_context.h"
#include "platform/portable/game_prefs_store.h"
#include "platform/web/browser_url_opener.h"
#include "platform/web/data_file_mirror.h"
#include "platform/web/fetch_web_client.h"
#include "platform/web/page_access.h"
#include "platform/web/page_notices.h"
#include "platform/web/string_storage.h"
#include "platform/web/test_hook.h"
#include "platform/web/web_audio.h"
#include "platform/web/web_input.h"
#include "platform/web/web_notifications.h"
#include "platform/web/web_page.h"
#include "platform/web/web_renderer.h"
#include "screens/game_start.h"
#include "screens/scene_flow.h"
#include "services/ads/house_ads.h"
#include "services/analytics/local_analytics.h"
#include "services/remote/web_remote_config.h"
#include "storage/key_prederivation.h"
#include "storage/salt_check.h"
#include "tools/prefs_tool.h"
#include "ui/access/access_settings.h"
#include "ui/access/narrator.h"
#include "ui/access/screen_controls.h"
#include "ui/access/spoken_focus.h"
#include "ui/dialog.h"
#include "ui/dialog_controller.h"
#include "ui/palette.h"
#include "ui/touch_sizes.h"

namespace Lumora {
namespace {

constexpr float kLongestFrame = 0.1f;  // a tab in the background is not a time jump
constexpr const char* kContentDir = "/content";
constexpr const char* kDataDir = "/data";
constexpr const char* kCanvas = "#canvas";
constexpr double kKeepFilesEveryMs = 2000;
constexpr const char* kPrivacyPage = "privacy.html";  // beside the page, from content/docs
// The analytics files live in the origin's storage beside the progress (a few MB for the
// whole origin): kept well under a megabyte together.
constexpr AnalyticsCaps kWebAnalyticsCaps{256 * 1024, 2000};

// Everything the running game holds; it lives as long as the page.
struct WebGame {
  std::unique_ptr<PrefsStore> store;
  LocalStorage fileStorage;
  std::unique_ptr<DataFileMirror> files;  // the data dir's files the desktop keeps on disk
  double nextKeepMs = 0;
  std::unique_ptr<Audio> audio;
  std::unique_ptr<WallClock> clock;  // ?now= starts it at a given local time; else the machine's
  LocalStorage siteStorage;          // the site's storage, for what is kept beside the preferences
  PageNotices noticePage;
  PageSpeech speech;  // the page's live regions, read by a screen reader
  std::unique_ptr<WebNotifications> notices;
  ServiceContext services;
  std::unique_ptr<Engine> engine;
  std::unique_ptr<OnlineServices> online;
  std::unique_ptr<HouseAds> ads;
  std::unique_ptr<WebRenderer> renderer;
  std::unique_ptr<WebInput> input;
  std::unique_ptr<FrameGate> gate;
  std::vector<InputEvent> events;
  double lastMs = 0;
  bool started = false;
  bool stepping = false;
  // Drawn frames' cost (draw and present), for the page's frameStats hook.
  std::int64_t drawnFrames = 0;
  double drawMs = 0, presentMs = 0, worstMs = 0;

  void Frame();
};

WebGame game;  // the browser calls the frames after main has returned

void WebGame::Frame() {
  // A hide heard while a frame runs (a script of the page may dispatch one) is taken in by
  // that frame: the engine is never stepped inside its own step.
  if (stepping) return;
  stepping = true;
  events.clear();
  input->PollEvents(events);
  for (const InputEvent& e : events) engine->input().Push(e);
  const double now = WebPage::NowMs();
  const float delta = std::min(static_cast<float>((now - lastMs) / 1000.0), kLongestFrame);
  lastMs = now;
  engine->Step(delta);
  if (now >= nextKeepMs) {
    files->Keep();
    nextKeepMs = now + kKeepFilesEveryMs;
  }
  bool repaint = input->TakeRepaintRequest();
  const float scale = input->DeviceScale();
  if (std::abs(scale - renderer->Scale()) > 0.01f) {
    const float before = renderer->Scale();
    renderer->SetScale(scale);
    repaint = repaint || renderer->Scale() != before;
  }
  if (gate->ShouldDraw(*engine, Palette::kBackground, !events.empty(), repaint)) {
    const double drawStart = WebPage::NowMs();
    SceneDrawer::Draw(*engine, *renderer, Palette::kBackground);
    renderer->FinishDrawing();
    const double drawEnd = WebPage::NowMs();
    renderer->Present();
    const double presentEnd = WebPage::NowMs();
    ++drawnFrames;
    // What is drawn changed: the mirror of the controls follows (the page rebuilds it only when
    // the list differs).
    PageAccess::Mirror(ScreenControls::ToJson(ScreenControls::Current(*engine)));
    drawMs += drawEnd - drawStart;
    presentMs += presentEnd - drawEnd;
    worstMs = std::max(worstMs, presentEnd - drawStart);
    if (!started) {
      started = true;
      WebPage::MarkStarted();
    }
  }
  stepping = false;
}

// The wheel on screen now: its letters by slot and where each sits in logical pixels, so a
// test can spell by touch where a player would.
std::string WheelJson() {
  nlohmann::json wheel = {{"word", ""}, {"slots", nlohmann::json::array()}};
  Pan* pan = Pan::instance;
  if (!pan || !game.engine) return wheel.dump();
  wheel["word"] = pan->panWord;
  for (const Vec3& slot : *pan->letterPositions) {
    const Vec2 p = game.engine->camera().WorldToScreen(slot);
    wheel["slots"].push_back({p.x, p.y});
  }
  return wheel.dump();
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "lumora: %s\n", message.c_str());
  WebPage::ShowMessage(message);
  return 1;
}

// The command line from the query string, the clock, and the site's settings beside the
// content package's; an error says what was wrong.
std::optional<std::string> ReadSettings(const CommandLine& cl) {
  if (cl.now) {
    const std::optional<double> now = StartedWallClock::ParseLocal(*cl.now);
    if (!now) return "?now=" + *cl.now + ": needs a local time YYYY-MM-DDTHH:MM:SS";
    game.clock = std::make_unique<StartedWallClock>(*now);
  }
  Settings& settings = Settings::Current();
  settings.verbose = cl.verbose;
  Debugger::SetVerbose(cl.verbose);
  settings.dataDir = kDataDir;
  settings.contentDir = kContentDir;
  if (const std::optional<std::string> text = WebPage::SiteSettings()) {
    if (auto error = settings.LoadText(*text, "settings.json")) return error;
  }
  if (auto error = ServiceSettings::Read(settings, ServiceSettings::Current())) return error;
  // The policy a player reads is the site's own copy: a page may not open the content
  // package's file.
  if (!settings.values.contains(nlohmann::json::json_pointer("/urls/privacyPolicy")))
    ServiceSettings::Current().privacyPolicyUrl = WebPage::SiteUrl(kPrivacyPage);
  return AdSettings::Read(settings, AdSettings::Current());
}

// The save, sound, speech and notices the layers above reach through the service context.
std::optional<std::string> InstallServices() {
  if (auto error = OpenGameStore(Settings::Current(), game.store)) return error;
  game.audio = std::make_unique<WebAudio>();
  game.services.prefs = game.store.get();
  game.services.audio = game.audio.get();
  game.services.clock = game.clock.get();
  game.services.canQuit = false;  // a page cannot close its own tab
  game.services.speech = &game.speech;
  game.services.systemAsksLessMotion = PageAccess::ReducedMotionAsked();
  game.services.touchPointer = PageAccess::TouchPointer();
  // The live regions are silent unless a screen reader reads them: they always hear the game.
  Narrator::SetForcedOn(true);
  SpokenFocus::Install();
  game.services.inBrowser = true;
  game.services.levelWon = [] { WebPage::LevelWon(); };
  game.notices = std::make_unique<WebNotifications>(game.siteStorage, game.noticePage);
  game.services.notifications = game.notices.get();
  PageNotices::OnWake([] { game.notices->DeliverDue(); });
  // What came due while the tab was closed, before the return (at the game's start) takes
  // back the rest, as the desktop's next start does.
  game.notices->DeliverDue();
  ServiceContext::Install(&game.services);
  PrederiveFixedKeys();
  return CheckSaltsReadSavedData();
}

// What the page may ask of the saved game: stored values, the notices, a notice sent.
void SetSaveHooks() {
  WebPage::SetHook("prefsGet", [](const std::string& key) {
    std::string error;
    if (std::optional<std::string> text = ReadPrefText(key, error)) return *text;
    return "error: " + error;
  });
  WebPage::SetHook("notices", [](const std::string&) { return ScheduleText(game.notices->List()); });
  // A notice through the game's own path, at a delay of the caller's choosing (the game's own
  // come hours after leaving): {"title", "text", "seconds"}.
  WebPage::SetHook("sendNotice", [](const std::string& argument) {
    const nlohmann::json asked = nlohmann::json::parse(argument, nullptr, false);
    const auto text = [&asked](const char* name) {
      const auto it = asked.find(name);
      return it != asked.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    if (!asked.is_object() || !asked.contains("seconds") || !asked["seconds"].is_number())
      return std::string("error: expected {\"title\", \"text\", \"seconds\"}");
    game.notices->Send({.title = text("title"), .text = text("text")}, asked["seconds"].get<double>());
    return std::string("ok");
  });
  // The accessibility choices the game plays with now.
  WebPage::SetHook("access", [](const std::string&) {
    return nlohmann::json{{"reducedMotion", AccessSettings::ReduceMotion()},
                          {"highContrast", AccessSettings::HighContrast()},
                          {"textSize", AccessSettings::TextSizePercent()}}
        .dump();
  });
}

// What the screen offers a finger and an eye, in the game's pixels: {targets: [{name, w, h}],
// texts: [{name, text, px}]}; a test holds them to phones' guidelines.
std::string TouchSizesJson() {
  nlohmann::json out = {{"targets", nlohmann::json::array()}, {"texts", nlohmann::json::array()}};
  if (!game.engine) return out.dump();
  const TouchSizes sizes = MeasureTouchSizes(*game.engine);
  for (const TouchTarget& t : sizes.targets)
    out["targets"].push_back({{"name", t.name}, {"w", t.width}, {"h", t.height}});
  for (const ShownText& t : sizes.texts)
    out["texts"].push_back({{"name", t.name}, {"text", t.text}, {"px", t.pixelSize}});
  return out.dump();
}

// What the page may ask of the screen on show: the wheel, where an object is, the dialog on
// top, a mirrored control pressed, the sizes a finger meets, the frames' cost.
void SetScreenHooks() {
  WebPage::SetHook("wheel", [](const std::string&) { return WheelJson(); });
  // A button of the page's mirror pressed: the same control tapped in the game.
  WebPage::SetHook("press", [](const std::string& id) -> std::string {
    return game.engine && ScreenControls::Press(*game.engine, id) ? "pressed" : "";
  });
  // Where an object of the screen (by name, "PolicyLink") is, in the canvas's pixels; empty
  // when there is none: a test taps what a player would.
  WebPage::SetHook("place", [](const std::string& name) -> std::string {
    const GameObject* object = game.engine ? game.engine->Find(name) : nullptr;
    if (!object) return std::string();
    const Vec2 p = game.engine->camera().WorldToScreen(object->WorldPosition());
    return nlohmann::json{p.x, p.y}.dump();
  });
  // The dialog on top (its object's name, "HowtoPlayDialog") once it has come to rest, that name
  // and " moving" while it pops in or out, empty when none is: a test waits for the one a player
  // would answer first, and a dialog takes its keys and taps where it stands only at rest.
  WebPage::SetHook("dialog", [](const std::string&) -> std::string {
    const DialogController* dialogs = DialogController::instance;
    if (!dialogs || !dialogs->current) return std::string();
    const std::string& name = dialogs->current->gameObject().name;
    return dialogs->current->IsIdle() ? name : name + " moving";
  });
  // Whether the back key would do nothing here (home, nothing open): the page then lets the
  // phone's back gesture leave it.
  WebPage::SetHook("backLeaves", [](const std::string&) -> std::string {
    const DialogController* dialogs = DialogController::instance;
    const bool dialogUp = dialogs && dialogs->current;
    return game.engine && game.engine->sceneName() == SceneFlow::kHomeScene && !dialogUp ? "1" : "";
  });
  WebPage::SetHook("touchSizes", [](const std::string&) { return TouchSizesJson(); });
  WebPage::SetHook("frameStats", [](const std::string&) {
    const double n = static_cast<double>(std::max<std::int64_t>(1, game.drawnFrames));
    return nlohmann::json{{"drawn", game.drawnFrames}, {"skipped", game.gate ? game.gate->skipped() : 0},
                          {"drawMs", game.drawMs / n}, {"presentMs", game.presentMs / n},
                          {"worstMs", game.worstMs},   {"scale", game.renderer ? game.renderer->Scale() : 1.f}}
        .dump();
  });
}

// The engine with its online services, house ads, canvas and input; the data dir's files
// back first, as the desktop has them on disk.
void BuildEngine() {
  const Settings& settings = Settings::Current();
  // The analytics log and outbox and the remote settings' cache: back in the data dir before
  // the services open them.
  const std::string log = LocalAnalytics::kLogFileName;
  game.files = std::make_unique<DataFileMirror>(
      game.fileStorage, settings.dataDir,
      std::vector<std::string>{log, log + ".1", LocalAnalytics::kOutboxFileName, WebRemoteConfig::kCacheFileName});
  game.files->Restore();

  game.engine = std::make_unique<Engine>();
  game.engine->camera().SetScreenSize(LogicalScreen::kWidth, LogicalScreen::kHeight);
  // Web, analytics, remote settings and review, as on the desktop, over fetch and new tabs.
  game.online = std::make_unique<OnlineServices>(
      ServiceSettings::Current(), settings, *game.engine, game.services,
      std::make_unique<FetchWebClient>(game.engine->mainThread(),
                                       FetchWebClient::OptionsFrom(ServiceSettings::Current())),
      std::make_unique<BrowserUrlOpener>(), kWebAnalyticsCaps);
  game.online->Start(*game.engine);
  game.ads = std::make_unique<HouseAds>(*game.engine, AdSettings::Current(), game.services);  // as on the desktop
  game.renderer =
      std::make_unique<WebRenderer>(LogicalScreen::kWidth, LogicalScreen::kHeight, settings.contentDir / "fonts");
  game.engine->SetRenderer(game.renderer.get());
  game.input = std::make_unique<WebInput>(kCanvas, LogicalScreen::kWidth, LogicalScreen::kHeight);
  game.gate = std::make_unique<FrameGate>(settings.Get<bool>(FrameGateConst::kSetting, true));
}

int RunWebGame() {
  ParseResult parsed = ParseCommandLine(WebPage::QueryArguments());
  if (parsed.error) return Fail(*parsed.error);
  const CommandLine& cl = parsed.commandLine;
  if (auto error = ReadSettings(cl)) return Fail(*error);
  if (auto error = InstallServices()) return Fail(*error);
  SetSaveHooks();
  SetScreenHooks();
  BuildEngine();
  if (cl.level) {
    std::string error;
    if (!ParsePlayableLevel(*cl.level, error)) return Fail("?level=" + *cl.level + ": " + error);
  }
  const GameStart start = StartGame(*game.engine, {cl.level, cl.autoplay});
  if (!start.ok) return Fail("the game could not start (see the console)");
  // The browser gives a hidden tab no more frames, so the pause is stepped here, while the page
  // still runs: the leaving's notices and stamps are written before the tab may be closed.
  WebPage::OnPageHide([] {
    game.Frame();
    game.store->Save();
    game.files->Keep();
  });
  game.lastMs = WebPage::NowMs();
  WebPage::RunFrames([] { game.Frame(); });
}

}  // namespace
}  // namespace Lumora

int main() { return Lumora::RunWebGame(); }
