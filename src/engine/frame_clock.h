#pragma once
// Game time: advanced from outside by each frame's delta, never read from the wall clock.

namespace Lumora {

class FrameClock {
 public:
  // Sums of float frame deltas fall a little short (30 × 1/60 is under 0.5): a delay or a
  // duration reached to within this many seconds counts as reached.
  static constexpr double kTimeEpsilon = 1e-5;

  // Starts a frame of `unscaledDelta` seconds; game time advances by it times the time scale,
  // and not at all while the app is paused (unscaled time is real time and goes on).
  void Advance(float unscaledDelta, bool paused = false) {
    unscaledDeltaTime_ = unscaledDelta;
    deltaTime_ = paused ? 0.f : unscaledDelta * timeScale;
    time_ += deltaTime_;
    unscaledTime_ += unscaledDelta;
    ++frameCount_;
  }
  float deltaTime() const { return deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  double time() const { return time_; }
  double unscaledTime() const { return unscaledTime_; }
  long frameCount() const { return frameCount_; }

  float timeScale = 1.f;

 private:
  float deltaTime_ = 0, unscaledDeltaTime_ = 0;
  double time_ = 0, unscaledTime_ = 0;
  long frameCount_ = 0;
};

}  // namespace Lumora
