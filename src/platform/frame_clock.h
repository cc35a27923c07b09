#pragma once
// Game time: advanced from outside by each frame's delta, never read from the wall clock.

namespace Lumora {

class FrameClock {
 public:
  // Starts a frame of `unscaledDelta` seconds; game time advances by it times the time scale.
  void Advance(float unscaledDelta) {
    unscaledDeltaTime_ = unscaledDelta;
    deltaTime_ = unscaledDelta * timeScale;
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
