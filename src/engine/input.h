#pragma once
// Input for one frame: the queued events of the window or a test script, turned into
// "pressed / held / released this frame" for the pointer and the keys pressed this frame.
#include <deque>
#include <vector>

#include "engine/input_event.h"
#include "engine/math_types.h"

namespace Lumora {

class Input {
 public:
  void Push(const InputEvent& event) { queue_.push_back(event); }

  // Drains the queue into this frame's state; app and quit events are returned for the engine.
  std::vector<InputEvent> BeginFrame();

  bool PointerPressed() const { return pressed_; }
  // True while the pointer is down, including the frame of the press.
  bool PointerHeld() const { return held_; }
  // Also true on a cancelled press's last frame: whatever follows the pointer lets go of it.
  bool PointerReleased() const { return released_; }
  // The press of this frame's release was cancelled: nothing it began (a tap, a word) counts.
  bool PointerCancelled() const { return cancelled_; }
  // Screen position (logical pixels, origin top-left) of the latest pointer event.
  Vec2 PointerPosition() const { return position_; }
  // Wheel notches turned this frame (positive: scroll up).
  float WheelDelta() const { return wheel_; }
  const std::vector<KeyDown>& KeysThisFrame() const { return keys_; }
  // Every event this frame took in, in order, app events included (what a recording keeps).
  const std::vector<InputEvent>& TakenThisFrame() const { return taken_; }
  bool KeyPressed(Key key) const;
  // Escape is the back key.
  bool BackPressed() const { return KeyPressed(Key::Escape); }

 private:
  std::deque<InputEvent> queue_;
  bool down_ = false;
  bool pressed_ = false, held_ = false, released_ = false, cancelled_ = false;
  Vec2 position_;
  float wheel_ = 0;
  std::vector<KeyDown> keys_;
  std::vector<InputEvent> taken_;
};

}  // namespace Lumora
