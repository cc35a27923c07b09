#include "platform/coroutine.h"

namespace Lumora {

// Tolerance for sums of frame deltas that should land exactly on a delay (30 × 1/60 = 0.5).
constexpr double kTimeEpsilon = 1e-5;

void Coroutine::Begin(long frame) {
  if (Done()) return;
  handle_.promise().suspendedFrame = frame;
  handle_.resume();
}

bool Coroutine::Step(double now, long frame) {
  if (Done()) return false;
  auto& p = handle_.promise();
  if (frame <= p.suspendedFrame) return true;
  using Wait = promise_type::Wait;
  switch (p.wait) {
    case Wait::Seconds:
      if (now + kTimeEpsilon < p.resumeAt) return true;
      break;
    case Wait::Until:
      if (!p.condition()) return true;
      break;
    case Wait::NextFrame:
    case Wait::None:
      break;
  }
  p.wait = Wait::None;
  handle_.resume();
  return !handle_.done();
}

}  // namespace Lumora
