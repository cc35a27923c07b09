/*
 * Compares an idle frame's fingerprint with the last one kept; input or a repaint clears it, and
 * an empty shown_ equals no number, so drawing follows.
 */
#include "app/frame_gate.h"

#include "engine/frame_fingerprint.h"

namespace Lumora {

bool FrameGate::ShouldDraw(Engine& engine, Color background, bool inputArrived, bool repaintAsked) {
  if (!skipIdle_) {
    ++drawn_;
    return true;
  }
  if (inputArrived || repaintAsked) {
    shown_.reset();
    ++drawn_;
    return true;
  }
  const std::uint64_t now = FrameFingerprint(engine, background);
  if (shown_ == now) {
    ++skipped_;
    return false;
  }
  shown_ = now;
  ++drawn_;
  return true;
}

}  // namespace Lumora
