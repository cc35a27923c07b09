#include "engine/tween.h"

#include <algorithm>
#include <array>

#include "engine/contained.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/reduced_motion.h"
#include "engine/widgets.h"

namespace Lumora {

float ApplyEase(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::OutCubic: {
      const float u = 1 - t;
      return 1 - u * u * u;
    }
    case Ease::OutBack: {
      constexpr float c1 = 1.70158f, c3 = c1 + 1;
      const float u = t - 1;
      return 1 + c3 * u * u * u + c1 * u * u;
    }
  }
  return t;
}

bool Tween::Step(float dt) {
  if (finished_) return true;
  elapsed_ += dt;
  // A zero-length tween lands on its target in its first step.
  const bool reached = duration_ <= 0 || elapsed_ + FrameClock::kTimeEpsilon >= duration_;
  const float t = reached ? 1.f : static_cast<float>(elapsed_ / duration_);
  // A failing step (a value tween's callback) ends the tween where it stands, without completion.
  // With less motion the target stands where the tween ends from its first step; the tween
  // still finishes (and calls back) on time.
  const float shown = t >= 1.f || ReducedMotion::IsOn() ? 1.f : ApplyEase(ease_, t);
  if (!RunContained([&] { apply_(shown); }, "tween step")) {
    finished_ = true;
    onComplete_ = nullptr;
    return true;
  }
  finished_ = t >= 1.f;
  // The step itself may have destroyed the target (a value tween's callback): no completion after that.
  if (target_ && target_->IsDestroyed()) {
    finished_ = true;
    onComplete_ = nullptr;
    return true;
  }
  if (!finished_) return false;
  if (onComplete_) {
    auto done = std::move(onComplete_);
    onComplete_ = nullptr;
    RunContained(done, "tween completion");
  }
  return true;
}

namespace Tweens {
namespace {
Tween& Add(GameObject& target, float seconds, std::function<void(float)> apply) {
  auto& list = target.tweens();
  list.push_back(std::make_unique<Tween>(seconds, std::move(apply), &target));
  Tween& tween = *list.back();
  target.engine().AddTweenHost(&target);
  return tween;
}

float Lerp(float a, float b, float t) { return t >= 1.f ? b : a + (b - a) * t; }
float SpeedDuration(Vec3 from, Vec3 to, float unitsPerSecond) {
  return unitsPerSecond > 0 ? Vec3::Distance(from, to) / unitsPerSecond : 0.f;
}

// The quadratic curve through from, via (at its midpoint) and to, with a table of the
// distance travelled at evenly spaced parameters for moving along it at a steady speed.
class PathCurve {
 public:
  static constexpr int kSamples = 32;
  PathCurve(Vec3 from, Vec3 via, Vec3 to) : from_(from), control_(via * 2.f - (from + to) * 0.5f), to_(to) {
    distance_[0] = 0;
    for (int i = 1; i <= kSamples; ++i)
      distance_[i] = distance_[i - 1] +
                     Vec3::Distance(At(static_cast<float>(i - 1) / kSamples), At(static_cast<float>(i) / kSamples));
  }
  Vec3 At(float p) const {
    if (p >= 1.f) return to_;  // lands exactly on the end
    const float u = 1 - p;
    return from_ * (u * u) + control_ * (2 * u * p) + to_ * (p * p);
  }
  float Length() const { return distance_[kSamples]; }
  // The curve parameter at which `fraction` of the length has been travelled.
  float ParameterAtFraction(float fraction) const {
    if (fraction >= 1.f) return 1.f;
    if (Length() <= 0) return fraction;
    const float wanted = fraction * Length();
    int i = 1;
    while (i < kSamples && distance_[i] < wanted) ++i;
    const float span = distance_[i] - distance_[i - 1];
    const float within = span > 0 ? (wanted - distance_[i - 1]) / span : 0.f;
    return (static_cast<float>(i - 1) + within) / kSamples;
  }

 private:
  Vec3 from_, control_, to_;
  std::array<float, kSamples + 1> distance_{};
};
}  // namespace

Tween& Move(GameObject& target, Vec3 worldTo, float seconds) {
  const Vec3 from = target.WorldPosition();
  GameObject* t = &target;
  return Add(target, seconds, [t, from, worldTo](float p) { t->SetWorldPosition(Vec3::Lerp(from, worldTo, p)); });
}

Tween& MoveLocal(GameObject& target, Vec3 localTo, float seconds) {
  const Vec3 from = target.localPosition;
  GameObject* t = &target;
  return Add(target, seconds, [t, from, localTo](float p) { t->localPosition = Vec3::Lerp(from, localTo, p); });
}

Tween& MoveLocalAtSpeed(GameObject& target, Vec3 localTo, float unitsPerSecond) {
  return MoveLocal(target, localTo, SpeedDuration(target.localPosition, localTo, unitsPerSecond)).SetEase(Ease::Linear);
}

Tween& MoveWorldAtSpeed(GameObject& target, Vec3 worldTo, float unitsPerSecond) {
  return Move(target, worldTo, SpeedDuration(target.WorldPosition(), worldTo, unitsPerSecond)).SetEase(Ease::Linear);
}

Tween& MovePath(GameObject& target, Vec3 from, Vec3 via, Vec3 to, float seconds) {
  const PathCurve curve(from, via, to);
  GameObject* t = &target;
  return Add(target, seconds, [t, curve](float p) { t->SetWorldPosition(curve.At(p)); });
}

Tween& MovePathAtSpeed(GameObject& target, Vec3 from, Vec3 via, Vec3 to, float unitsPerSecond) {
  const PathCurve curve(from, via, to);
  const float length = curve.Length();
  const float seconds = unitsPerSecond > 0 ? length / unitsPerSecond : 0.f;
  GameObject* t = &target;
  // Linear in distance along the curve, so the speed holds on the bends too.
  return Add(target, seconds, [t, curve](float p) { t->SetWorldPosition(curve.At(curve.ParameterAtFraction(p))); })
      .SetEase(Ease::Linear);
}

Tween& Scale(GameObject& target, Vec3 to, float seconds) {
  const Vec3 from = target.localScale;
  GameObject* t = &target;
  return Add(target, seconds, [t, from, to](float p) { t->localScale = Vec3::Lerp(from, to, p); });
}

Tween& Rotate(GameObject& target, float degreesTo, float seconds) {
  const float from = target.localRotation;
  GameObject* t = &target;
  return Add(target, seconds, [t, from, degreesTo](float p) { t->localRotation = Lerp(from, degreesTo, p); });
}

Tween& Fade(GameObject& target, float alphaTo, float seconds) {
  std::function<float&()> alpha;
  if (auto* group = target.GetComponent<CanvasGroup>()) alpha = [group]() -> float& { return group->alpha; };
  else if (auto* image = target.GetComponent<Image>()) alpha = [image]() -> float& { return image->color.a; };
  else if (auto* label = target.GetComponent<TextLabel>()) alpha = [label]() -> float& { return label->color.a; };
  if (!alpha) return Add(target, seconds, [](float) {});
  const float from = alpha();
  return Add(target, seconds, [alpha, from, alphaTo](float p) { alpha() = Lerp(from, alphaTo, p); });
}

Tween& Value(GameObject& target, float from, float to, float seconds, std::function<void(float)> onStep) {
  return Add(target, seconds, [from, to, onStep = std::move(onStep)](float p) { onStep(Lerp(from, to, p)); });
}

void Cancel(GameObject& target) {
  for (auto& tween : target.tweens()) tween->Cancel();
}

bool IsTweening(const GameObject& target) {
  const auto& list = target.tweens();
  return std::any_of(list.begin(), list.end(), [](const auto& t) { return !t->finished(); });
}

}  // namespace Tweens
}  // namespace Lumora
