#pragma once
// Decides whether a frame is drawn. Logic steps every frame regardless (it is cheap and keeps
// game time exact); drawing and presenting a picture identical to the one on screen is not,
// so a frame is drawn only when what it would draw changed, input arrived, or the window
// asked to be painted again (exposed, resized, restored). The scene's fingerprint is worked
// out only when it decides: a frame drawn for input or a repaint does without it, and the
// frame after it is then drawn too, its fingerprint being the first known again.
#include <cstdint>
#include <optional>

#include "engine/math_types.h"

namespace Lumora {

class Engine;

struct FrameGateConst {
  // Settings switch; off draws every frame as before.
  static constexpr const char* kSetting = "window/skipIdleFrames";
};

class FrameGate {
 public:
  explicit FrameGate(bool skipIdleFrames) : skipIdle_(skipIdleFrames) {}

  bool ShouldDraw(Engine& engine, Color background, bool inputArrived, bool repaintAsked);

  std::int64_t drawn() const { return drawn_; }
  std::int64_t skipped() const { return skipped_; }

 private:
  bool skipIdle_;
  std::optional<std::uint64_t> shown_;  // fingerprint of the frame last drawn, when it was worked out
  std::int64_t drawn_ = 0, skipped_ = 0;
};

}  // namespace Lumora
