#pragma once
// The game's desktop window: a resizable SDL window whose renderer scales and letterboxes
// the fixed logical resolution, and the translation of SDL events into InputEvents.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/window_const.h"
#include "engine/input_event.h"
#include "platform/desktop/sdl_context.h"
#include "platform/desktop/sdl_renderer.h"

struct SDL_Window;
union SDL_Event;
struct SDL_TouchFingerEvent;
struct SDL_KeyboardEvent;
struct SDL_WindowEvent;

namespace Lumora {

// How the player left the window: its size as a window (kept while it fills the screen) and
// whether it fills the screen. A size of 0 is none: the default size.
struct WindowPlacement {
  int width = 0, height = 0;
  bool fullscreen = false;
  friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

class SdlWindow {
 public:
  // Opens the window sized from the settings, else as `remembered` (shrunk, in its shape, to
  // a screen too small for it), else at the game's size fitted to the screen; on failure (no
  // display) leaves `window` empty and returns a one-line reason. Nothing is printed.
  static std::optional<std::string> Open(std::unique_ptr<SdlWindow>& window, const std::filesystem::path& fontDir,
                                         const WindowPlacement& remembered = {},
                                         int logicalWidth = LogicalScreen::kWidth,
                                         int logicalHeight = LogicalScreen::kHeight);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Appends the pending events in logical pixels; false once the window was asked to close
  // (a QuitRequested is appended then as well).
  bool PollEvents(std::vector<InputEvent>& out);

  // True once since the window last asked to be painted again (exposed, resized, shown,
  // restored, or its renderer lost its textures): the picture on screen is gone.
  bool TakeRepaintRequest();
  // Refreshes a second of the display the window is on; 0 when the display does not say.
  double RefreshRate() const;
  // True when a present waits for the display's next refresh (a GPU renderer with vsync).
  bool PresentWaitsForRefresh() const { return presentWaits_; }

  SdlRenderer& Renderer() { return *renderer_; }
  SDL_Window* Native() const { return window_; }
  // How the window stands now, to be remembered for the next run.
  WindowPlacement Placement() const;

 private:
  SdlWindow(SDL_Window* window, SDL_Renderer* renderer, std::unique_ptr<SdlSubsystem> video, int logicalWidth,
            int logicalHeight, const std::filesystem::path& fontDir);
  void Translate(const SDL_Event& event, std::vector<InputEvent>& out);
  void TranslateMouse(const SDL_Event& event, std::vector<InputEvent>& out);
  void TranslateFinger(std::uint32_t type, const SDL_TouchFingerEvent& finger, std::vector<InputEvent>& out);
  void TranslateKey(const SDL_KeyboardEvent& event, std::vector<InputEvent>& out);
  void TranslateWindowEvent(const SDL_WindowEvent& event, std::vector<InputEvent>& out);
  void SetPaused(bool paused, std::vector<InputEvent>& out);
  // The picture in the window is gone: the game draws again, and presents all of it.
  void AskRepaint();
  // F11 or Alt+Enter: the whole screen (at the desktop's size, letterboxed as any window) or back.
  void ToggleFullscreen();

  std::unique_ptr<SdlSubsystem> video_;
  SDL_Window* window_;
  SDL_Renderer* sdlRenderer_;
  std::unique_ptr<SdlRenderer> renderer_;
  int logicalWidth_, logicalHeight_;
  int windowedWidth_ = 0, windowedHeight_ = 0;  // the last size it had as a window
  bool presentWaits_ = false;
  bool paused_ = false;
  bool quit_ = false;
  bool repaint_ = true;  // nothing has been presented yet
  // Only the first finger down drives the pointer; others are ignored until it lifts.
  std::optional<std::int64_t> activeFinger_;
};

}  // namespace Lumora
