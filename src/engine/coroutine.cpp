/*
 * Resumes parked sequences: Begin runs the first stretch and Step the later ones, once the wait
 * that an awaiter stored in the promise is over. Step returns false when the sequence has ended.
 */
#include "engine/coroutine.h"

#include "engine/frame_clock.h"

namespace Lumora {

void Coroutine::Begin(long frame) {
  if (Done()) return;
  handle_.promise().suspendedFrame = frame;
  handle_.resume();
}

bool Coroutine::Step(const FrameClock& clock) {
  if (Done()) return false;
  auto& p = handle_.promise();
  if (clock.frameCount() <= p.suspendedFrame) return true;
  using Wait = promise_type::Wait;
  switch (p.wait) {
    case Wait::Seconds:
      if (clock.time() + FrameClock::kTimeEpsilon < p.resumeAt) return true;
      break;
    case Wait::RealSeconds:
      if (clock.unscaledTime() + FrameClock::kTimeEpsilon < p.resumeAt) return true;
      break;
    case Wait::Until:
      if (!p.condition()) return true;
      break;
    case Wait::NextFrame:
    case Wait::None:
      break;
  }
  // Cleared before the resume, because the next co_await writes its own wait during it.
  p.wait = Wait::None;
  handle_.resume();
  return !handle_.done();
}

}  // namespace Lumora
