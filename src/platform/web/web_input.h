#pragma once
// The page's input as the game's InputEvents: mouse and its wheel, touch (the first finger
// drives the pointer; a cancelled touch cancels) and keys over emscripten's html5 callbacks,
// positions mapped from the canvas's CSS box to logical pixels, and the tab being hidden or
// shown as pause and resume.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/input_event.h"
#include "engine/math_types.h"

namespace Lumora {

class WebInput {
 public:
  // `canvasSelector` is the CSS selector of the game's <canvas>.
  WebInput(std::string canvasSelector, int logicalWidth, int logicalHeight);
  ~WebInput();
  WebInput(const WebInput&) = delete;
  WebInput& operator=(const WebInput&) = delete;

  // Moves the events that arrived since the last call into `out`.
  void PollEvents(std::vector<InputEvent>& out);
  // True once after the canvas changed size or the tab came back: the picture must be redrawn.
  bool TakeRepaintRequest();
  // Device pixels per logical pixel at the canvas's current CSS size.
  float DeviceScale() const;

  // The mapping itself: a point in the canvas's CSS box of `cssSize` to logical pixels.
  static Vec2 ToLogical(Vec2 css, Vec2 cssSize, int logicalWidth, int logicalHeight);
  // A wheel event's deltaY in its deltaMode (DOM_DELTA_PIXEL, _LINE, _PAGE) as the game's
  // notches, positive away from the player.
  static float WheelNotches(double deltaY, int deltaMode);
  // A keyboard event's `key` text (and whether Shift was held) as the game's key, or nullopt
  // for keys it does not use.
  static std::optional<KeyDown> KeyFromDom(const std::string& key, bool shift = false);

  // Called from the html5 callbacks.
  void Pointer(int kind, Vec2 client);
  void Touch(int kind, std::int64_t id, Vec2 client);
  void Wheel(float notches);
  void KeyPressed(const std::string& key, bool shift, bool repeat);
  void Visibility(bool hidden);
  void Resized() { repaint_ = true; }

 private:
  Vec2 CssSize() const;
  Vec2 FromClient(Vec2 client) const;

  std::string selector_;
  int logicalWidth_, logicalHeight_;
  std::vector<InputEvent> pending_;
  std::optional<std::int64_t> activeTouch_;
  bool mouseDown_ = false;
  bool paused_ = false;
  bool repaint_ = true;
};

}  // namespace Lumora
