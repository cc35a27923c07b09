#include "platform/desktop/sdl_window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "config/settings.h"
#include "engine/debugger.h"
#include "platform/portable/renderer_choice.h"

namespace Lumora {
namespace {
std::optional<Key> KeyFor(SDL_Keycode code, bool shift) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Escape;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_TAB:
      return shift ? Key::BackTab : Key::Tab;
    case SDLK_PAGEUP:
      return Key::PageUp;
    case SDLK_PAGEDOWN:
      return Key::PageDown;
    case SDLK_HOME:
      return Key::Home;
    case SDLK_END:
      return Key::End;
    case SDLK_F2:
      return Key::F2;
    default:
      break;
  }
  if (code >= SDLK_a && code <= SDLK_z) return Key::Other;
  if (code >= SDLK_1 && code <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Digit1) + (code - SDLK_1));
  if (code >= SDLK_KP_1 && code <= SDLK_KP_9)
    return static_cast<Key>(static_cast<int>(Key::Digit1) + (code - SDLK_KP_1));
  return std::nullopt;
}

// The renderer string of the OpenGL context current now (the one SDL's OpenGL renderer just
// made), or empty when there is none.
std::string CurrentGlRenderer() {
  constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER
  using GetString = const unsigned char* (*)(unsigned);
  if (!SDL_GL_GetCurrentContext()) return "";
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* text = getString ? getString(kGlRenderer) : nullptr;
  return text ? reinterpret_cast<const char*>(text) : "";
}

SDL_Renderer* CreateSoftwareRenderer(SDL_Window* window) {
  // SDL would otherwise put the window's pixels on screen through an OpenGL texture, loading
  // the very library the software renderer is there to avoid.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

SDL_Renderer* CreateSdlRenderer(SDL_Window* window, RendererMode mode) {
  if (const auto decided = DecideWithoutAsking(mode, HasGpuDevice())) {
    Debugger::Log(decided->reason);
    return CreateSoftwareRenderer(window);
  }
  SDL_Renderer* gpu = nullptr;
  // Prefer vsync; a GPU that cannot sync still beats drawing on the processor.
  const Uint32 attempts[] = {SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC, SDL_RENDERER_ACCELERATED};
  for (const Uint32 flags : attempts) {
    if ((gpu = SDL_CreateRenderer(window, -1, flags))) break;
  }
  std::string driver, glRenderer;
  SDL_RendererInfo info;
  if (gpu && SDL_GetRendererInfo(gpu, &info) == 0) {
    driver = info.name;
    if (driver.starts_with("opengl")) glRenderer = CurrentGlRenderer();
  }
  const RendererDecision decision = DecideRenderer(mode, driver, glRenderer);
  if (!decision.software && gpu) {
    Debugger::Log(decision.reason);
    return gpu;
  }
  Debugger::Log(gpu ? decision.reason : "software renderer: no GPU renderer could be opened");
  if (gpu && driver == "software") return gpu;
  if (gpu) SDL_DestroyRenderer(gpu);
  return CreateSoftwareRenderer(window);
}

RendererMode ConfiguredRendererMode() {
  const std::string text =
      Settings::Current().Get<std::string>(RendererChoiceConst::kSetting, RendererChoiceConst::kAuto);
  if (const auto mode = ParseRendererMode(text)) return *mode;
  Debugger::Log("setting " + std::string(RendererChoiceConst::kSetting) + " is '" + text +
                "', not auto, gpu or software; choosing automatically");
  return RendererMode::Auto;
}

// A window the screen is too short or narrow for is shrunk in its own shape (a laptop's 768
// rows would cut off the game's bottom buttons); a size in the settings stands as given.
std::pair<int, int> FitToScreen(int width, int height) {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= WindowConst::kDecorationAllowance)
    return {width, height};
  const double room = std::min(static_cast<double>(usable.h - WindowConst::kDecorationAllowance) / height,
                               static_cast<double>(usable.w) / width);
  if (room >= 1) return {width, height};
  return {static_cast<int>(std::lround(width * room)), static_cast<int>(std::lround(height * room))};
}

// The size to open at before the settings have their say: the remembered one if it is one.
std::pair<int, int> StartingSize(const WindowPlacement& remembered, int logicalWidth, int logicalHeight) {
  const bool usable =
      remembered.width >= WindowConst::kMinRememberedSize && remembered.height >= WindowConst::kMinRememberedSize;
  return usable ? FitToScreen(remembered.width, remembered.height) : FitToScreen(logicalWidth, logicalHeight);
}

// The taskbar and the window switcher show the game's own icon rather than a blank one; a
// content folder without it costs only that.
void SetWindowIcon(SDL_Window* window, const std::filesystem::path& file) {
  SDL_Surface* icon = IMG_Load(file.c_str());
  if (!icon) {
    Debugger::Log("No window icon (" + file.string() + ": " + IMG_GetError() + ")");
    SDL_ClearError();
    return;
  }
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}
}  // namespace

std::optional<std::string> SdlWindow::Open(std::unique_ptr<SdlWindow>& window, const std::filesystem::path& fontDir,
                                           const WindowPlacement& remembered, int logicalWidth, int logicalHeight) {
  window.reset();
  const char* requestedDriver = std::getenv("SDL_VIDEODRIVER");
  const bool driverRequested = requestedDriver && *requestedDriver;
  // Probing for a display with none there makes the Wayland client library print to stderr;
  // without a display server or a GPU device there is nothing to find anyway.
  if (!driverRequested && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
      !std::filesystem::exists(WindowConst::kGpuDeviceDir)) {
    return std::string("no display available (neither DISPLAY nor WAYLAND_DISPLAY is set)");
  }
  auto video = std::make_unique<SdlSubsystem>(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  if (!video->Ok()) return "no display available (" + video->Error() + ")";
  // SDL falls back to its invisible drivers on its own; a window nobody can see is no window.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (!driverRequested && (driver == "offscreen" || driver == "dummy")) {
    return "no display available (only SDL's " + driver + " video driver started)";
  }
  const Settings& settings = Settings::Current();
  const auto [defaultWidth, defaultHeight] = StartingSize(remembered, logicalWidth, logicalHeight);
  const int width = std::max(WindowConst::kMinSize, settings.Get<int>(WindowConst::kWidthSetting, defaultWidth));
  const int height = std::max(WindowConst::kMinSize, settings.Get<int>(WindowConst::kHeightSetting, defaultHeight));
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // A click that brings the window back to the front is meant for what it lands on: SDL on X11
  // drops it otherwise, and a button pressed on return seems not to answer.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  const Uint32 fullscreen = remembered.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
  SDL_Window* sdlWindow = SDL_CreateWindow(WindowConst::kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                           height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | fullscreen);
  if (!sdlWindow) {
    std::string error = "cannot open a window (" + std::string(SDL_GetError()) + ")";
    SDL_ClearError();
    return error;
  }
  SetWindowIcon(sdlWindow, settings.contentDir / WindowConst::kIconFile);
  SDL_Renderer* sdlRenderer = CreateSdlRenderer(sdlWindow, ConfiguredRendererMode());
  if (!sdlRenderer) {
    std::string error = "cannot create a renderer (" + std::string(SDL_GetError()) + ")";
    SDL_ClearError();
    SDL_DestroyWindow(sdlWindow);
    return error;
  }
  SDL_RenderSetLogicalSize(sdlRenderer, logicalWidth, logicalHeight);
  window.reset(new SdlWindow(sdlWindow, sdlRenderer, std::move(video), logicalWidth, logicalHeight, fontDir));
  window->windowedWidth_ = width;
  window->windowedHeight_ = height;
  return std::nullopt;
}

SdlWindow::SdlWindow(SDL_Window* window, SDL_Renderer* renderer, std::unique_ptr<SdlSubsystem> video, int logicalWidth,
                     int logicalHeight, const std::filesystem::path& fontDir)
    : video_(std::move(video)),
      window_(window),
      sdlRenderer_(renderer),
      renderer_(SdlRenderer::CreateForWindow(renderer, logicalWidth, logicalHeight, fontDir)),
      logicalWidth_(logicalWidth),
      logicalHeight_(logicalHeight) {
  SDL_RendererInfo info;
  const bool known = SDL_GetRendererInfo(renderer, &info) == 0;
  const std::string driver = known ? info.name : "";
  presentWaits_ =
      known && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && renderer_ && !renderer_->DrawsOffscreenForWindow();
  Debugger::Log("window renderer: " + driver);
  // Only where the frame is drawn as meshes straight onto the window does the choice matter.
  if (renderer_ && !renderer_->DrawsOffscreenForWindow()) {
    const MeshBatching batching = BatchingFor(driver, CurrentGlRenderer());
    renderer_->SetBatching(batching.batching);
    renderer_->SetTextAtlas(batching.atlas);
    if (!batching.batching) Debugger::Log("shapes and labels submitted one by one: the GPU is emulated");
  }
}

SdlWindow::~SdlWindow() {
  renderer_.reset();
  SDL_DestroyRenderer(sdlRenderer_);
  SDL_DestroyWindow(window_);
}

bool SdlWindow::PollEvents(std::vector<InputEvent>& out) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) Translate(event, out);
  return !quit_;
}

bool SdlWindow::TakeRepaintRequest() {
  const bool asked = repaint_;
  repaint_ = false;
  return asked;
}

double SdlWindow::RefreshRate() const {
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) {
    SDL_ClearError();
    return 0;
  }
  return mode.refresh_rate;
}

void SdlWindow::AskRepaint() {
  repaint_ = true;
  renderer_->ForgetWindowPicture();
}

void SdlWindow::SetPaused(bool paused, std::vector<InputEvent>& out) {
  // Minimising also takes the focus away; the game hears about it once.
  if (paused == paused_) return;
  paused_ = paused;
  if (paused) out.emplace_back(AppPaused{});
  else out.emplace_back(AppResumed{});
}

WindowPlacement SdlWindow::Placement() const {
  return {windowedWidth_, windowedHeight_, (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0};
}

void SdlWindow::ToggleFullscreen() {
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
  if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    Debugger::Log(std::string("Cannot change to ") + (full ? "a window" : "full screen") + ": " + SDL_GetError());
    SDL_ClearError();
  }
  AskRepaint();
}

void SdlWindow::Translate(const SDL_Event& event, std::vector<InputEvent>& out) {
  switch (event.type) {
    case SDL_QUIT:
      quit_ = true;
      out.emplace_back(QuitRequested{});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
    case SDL_MOUSEMOTION:
      TranslateMouse(event, out);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      TranslateFinger(event.type, event.tfinger, out);
      break;
    case SDL_KEYDOWN:
      TranslateKey(event.key, out);
      break;
    case SDL_RENDER_TARGETS_RESET:
      AskRepaint();
      break;
    case SDL_RENDER_DEVICE_RESET:
      // Every texture is gone with the device: the label atlas, the labels' own textures, the
      // frame copied to a window without a GPU.
      renderer_->RecreateTextures();
      AskRepaint();
      break;
    case SDL_WINDOWEVENT:
      TranslateWindowEvent(event.window, out);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      SetPaused(true, out);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      SetPaused(false, out);
      break;
    default:
      break;
  }
}

// The renderer's event watch has already mapped mouse positions to logical pixels.
void SdlWindow::TranslateMouse(const SDL_Event& event, std::vector<InputEvent>& out) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Touches arrive as finger events; SDL's mouse copies of them would count twice.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      const auto x = static_cast<float>(event.button.x), y = static_cast<float>(event.button.y);
      if (event.type == SDL_MOUSEBUTTONDOWN) out.emplace_back(PointerDown{x, y});
      else out.emplace_back(PointerUp{x, y});
      break;
    }
    case SDL_MOUSEWHEEL: {
      const float dy = event.wheel.preciseY != 0 ? event.wheel.preciseY : static_cast<float>(event.wheel.y);
      const float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
      if (dy != 0) out.emplace_back(PointerWheel{dy * sign});
      break;
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      out.emplace_back(PointerMove{static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
      break;
    default:
      break;
  }
}

// One finger plays at a time; the renderer's event watch has mapped finger positions to 0..1
// across the logical area.
void SdlWindow::TranslateFinger(Uint32 type, const SDL_TouchFingerEvent& finger, std::vector<InputEvent>& out) {
  const float x = finger.x * static_cast<float>(logicalWidth_), y = finger.y * static_cast<float>(logicalHeight_);
  if (type == SDL_FINGERDOWN) {
    if (activeFinger_) return;
    activeFinger_ = finger.fingerId;
    out.emplace_back(PointerDown{x, y});
    return;
  }
  if (activeFinger_ != finger.fingerId) return;
  if (type == SDL_FINGERMOTION) {
    out.emplace_back(PointerMove{x, y});
    return;
  }
  activeFinger_.reset();
  out.emplace_back(PointerUp{x, y});
}

void SdlWindow::TranslateKey(const SDL_KeyboardEvent& event, std::vector<InputEvent>& out) {
  // Held keys repeat; a held Escape must not close one dialog after another.
  if (event.repeat) return;
  const SDL_Keycode code = event.keysym.sym;
  const bool enter = code == SDLK_RETURN || code == SDLK_KP_ENTER;
  if (code == SDLK_F11 || (enter && (event.keysym.mod & KMOD_ALT))) {
    ToggleFullscreen();  // the window's own business: the game does not hear it
    return;
  }
  const std::optional<Key> key = KeyFor(code, (event.keysym.mod & KMOD_SHIFT) != 0);
  if (!key) return;
  const char letter = (code >= SDLK_a && code <= SDLK_z) ? static_cast<char>('a' + (code - SDLK_a)) : 0;
  out.emplace_back(KeyDown{*key, letter});
}

void SdlWindow::TranslateWindowEvent(const SDL_WindowEvent& event, std::vector<InputEvent>& out) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // The size the player gave the window; the screen's own while it fills it.
      if (!(SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN)) {
        windowedWidth_ = event.data1;
        windowedHeight_ = event.data2;
      }
      AskRepaint();
      break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
      AskRepaint();
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      SetPaused(true, out);
      break;
    case SDL_WINDOWEVENT_RESTORED:
      AskRepaint();
      SetPaused(false, out);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      SetPaused(false, out);
      break;
    default:
      break;
  }
}

}  // namespace Lumora
