#pragma once
// The game's desktop window: a resizable SDL window whose renderer scales and letterboxes
// the fixed logical resolution, and the translation of SDL events into InputEvents.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input_event.h"
#include "platform/sdl_context.h"
#include "platform/sdl_renderer.h"

struct SDL_Window;
union SDL_Event;

namespace Lumora {

struct WindowConst {
  static constexpr const char* kTitle = "Lumora";
  static constexpr const char* kWidthSetting = "window/width";
  static constexpr const char* kHeightSetting = "window/height";
  static constexpr int kMinSize = 1;
  // Where a console without a display server offers a GPU that SDL could draw on.
  static constexpr const char* kGpuDeviceDir = "/dev/dri";
};

class SdlWindow {
 public:
  // Opens the window sized from the settings; on failure (no display) leaves `window` empty
  // and returns a one-line reason. Nothing is printed.
  static std::optional<std::string> Open(std::unique_ptr<SdlWindow>& window, const std::filesystem::path& fontDir,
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
  // Sleeps until an event arrives or the time is up; the event stays queued.
  void WaitForEvents(int milliseconds);

  SdlRenderer& Renderer() { return *renderer_; }
  SDL_Window* Native() const { return window_; }

 private:
  SdlWindow(SDL_Window* window, SDL_Renderer* renderer, std::unique_ptr<SdlSubsystem> video, int logicalWidth,
            int logicalHeight, const std::filesystem::path& fontDir);
  void Translate(const SDL_Event& event, std::vector<InputEvent>& out);
  void SetPaused(bool paused, std::vector<InputEvent>& out);

  std::unique_ptr<SdlSubsystem> video_;
  SDL_Window* window_;
  SDL_Renderer* sdlRenderer_;
  std::unique_ptr<SdlRenderer> renderer_;
  int logicalWidth_, logicalHeight_;
  bool paused_ = false;
  bool quit_ = false;
  bool repaint_ = true;  // nothing has been presented yet
  // Only the first finger down drives the pointer; others are ignored until it lifts.
  std::optional<std::int64_t> activeFinger_;
};

}  // namespace Lumora
