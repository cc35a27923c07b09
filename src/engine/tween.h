#pragma once
// Tweens: timed changes of an object's position, scale, rotation, opacity or of a plain
// value. A tween belongs to its target object: it is dropped silently when the target is
// destroyed, and its completion callback fires exactly once, never after the target died.
#include <functional>
#include <vector>

#include "engine/math_types.h"

namespace Lumora {

class GameObject;

enum class Ease { Linear, OutQuad, InOutQuad, OutBack, OutCubic };
float ApplyEase(Ease ease, float t);

class Tween {
 public:
  Tween& OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
  }
  Tween& SetEase(Ease ease) {
    ease_ = ease;
    return *this;
  }
  // Counts unscaled time, so it runs on while the game's time scale is 0.
  Tween& SetIgnoreTimeScale(bool ignore = true) {
    ignoreTimeScale_ = ignore;
    return *this;
  }
  bool ignoresTimeScale() const { return ignoreTimeScale_; }
  bool finished() const { return finished_; }
  float duration() const { return duration_; }

  // Advances by dt; returns true when it has finished (the last value applied, callback run).
  bool Step(float dt);
  void Cancel() { finished_ = true; }

  // With a target, the tween ends silently once the target is being destroyed.
  Tween(float duration, std::function<void(float)> apply, const GameObject* target = nullptr)
      : duration_(duration), apply_(std::move(apply)), target_(target) {}

 private:
  float duration_;
  double elapsed_ = 0;
  Ease ease_ = Ease::OutQuad;
  bool ignoreTimeScale_ = false;
  bool finished_ = false;
  std::function<void(float)> apply_;  // eased progress 0..1 -> target
  std::function<void()> onComplete_;
  const GameObject* target_;
};

// Starting tweens. Start values are taken when the tween is created.
namespace Tweens {
Tween& Move(GameObject& target, Vec3 worldTo, float seconds);
Tween& MoveLocal(GameObject& target, Vec3 localTo, float seconds);
// Local move at a speed in units per second instead of a duration.
Tween& MoveLocalAtSpeed(GameObject& target, Vec3 localTo, float unitsPerSecond);
Tween& MoveWorldAtSpeed(GameObject& target, Vec3 worldTo, float unitsPerSecond);
// A smooth curve from -> via -> to in world space, passing through `via` halfway.
Tween& MovePath(GameObject& target, Vec3 from, Vec3 via, Vec3 to, float seconds);
// The same curve travelled at a steady speed in world units per second (a flying ruby's 30).
Tween& MovePathAtSpeed(GameObject& target, Vec3 from, Vec3 via, Vec3 to, float unitsPerSecond);
Tween& Scale(GameObject& target, Vec3 to, float seconds);
Tween& Rotate(GameObject& target, float degreesTo, float seconds);
// Opacity of the object's CanvasGroup, else its Image, else its TextLabel.
Tween& Fade(GameObject& target, float alphaTo, float seconds);
// A plain value; `onStep` gets each new value.
Tween& Value(GameObject& target, float from, float to, float seconds, std::function<void(float)> onStep);
// Stops every tween of the target where it stands; their callbacks do not run.
void Cancel(GameObject& target);
bool IsTweening(const GameObject& target);
}  // namespace Tweens

}  // namespace Lumora
