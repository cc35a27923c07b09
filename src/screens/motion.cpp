#include "screens/motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/reduced_motion.h"
#include "engine/timer.h"
#include "engine/tween.h"

namespace Lumora::Motion {
namespace {
constexpr float kShakeSeconds = 0.36f, kShakeAmplitude = 9, kShakeWaves = 3;
constexpr float kPopSeconds = 0.32f;
constexpr float kFallSeconds = 1.8f, kFallSways = 2, kFallSway = 0.6f, kFallTurn = 240;
constexpr float kBreaths = 4;  // then it rests at full size

class Breathing : public Component {
 public:
  float amount = 0, period = 1;

 protected:
  void Update() override {
    if (phase_ >= kBreaths) return;  // at rest, so a still screen costs no frames
    phase_ = std::min(phase_ + engine().clock().deltaTime() / period, kBreaths);
    const float s = 1 + amount * std::sin(phase_ * 2 * std::numbers::pi_v<float>);
    gameObject().localScale = {s, s, 1};
  }

 private:
  float phase_ = 0;
};

// Carries delayed pop-ins, so they belong to the object that pops.
class PopHost : public Component {};

// Where a shaken object rests, so a shake that interrupts another ends in the same place.
class ShakeRest : public Component {
 public:
  float x = 0;
};
}  // namespace

void Breathe(GameObject& object, float amount, float period) {
  if (ReducedMotion::IsOn()) return;  // the invitation is the button itself, standing still
  auto* breathing = object.AddComponent<Breathing>();
  breathing->amount = amount;
  breathing->period = period;
}

void Shake(GameObject& object) {
  if (ReducedMotion::IsOn()) return;  // the refusal is said and sounded; nothing moves
  ShakeRest* rest = object.GetComponent<ShakeRest>();
  if (!rest) {
    rest = object.AddComponent<ShakeRest>();
    rest->x = object.localPosition.x;
  }
  Tweens::Cancel(object);
  const float x = rest->x;
  Tweens::Value(object, 0, 1, kShakeSeconds, [&object, x](float t) {
    const float fade = 1 - t;
    object.localPosition.x = x + kShakeAmplitude * fade * std::sin(t * kShakeWaves * 2 * std::numbers::pi_v<float>);
  });
}

void PopIn(GameObject& object, float delay, float fromScale) {
  if (ReducedMotion::IsOn()) fromScale = 1;  // it simply appears
  object.localScale = {fromScale, fromScale, 1};
  auto start = [&object] { Tweens::Scale(object, {1, 1, 1}, kPopSeconds).SetEase(Ease::OutBack); };
  if (delay <= 0) return start();
  PopHost* host = object.GetComponent<PopHost>();
  if (!host) host = object.AddComponent<PopHost>();
  Timer::Schedule(host, delay, start);
}

void Fall(GameObject& object, float delay, float distance) {
  const float y = object.localPosition.y, turn = object.localRotation;
  auto start = [&object, y, turn, distance] {
    Tweens::Value(object, 0, 1, kFallSeconds, [&object, y, turn, distance](float t) {
      object.localPosition.y = y - distance * t;
      object.localPosition.x += std::sin(t * kFallSways * 2 * std::numbers::pi_v<float>) * kFallSway;
      object.localRotation = turn + t * kFallTurn;
    });
  };
  if (delay <= 0) return start();
  PopHost* host = object.GetComponent<PopHost>();
  if (!host) host = object.AddComponent<PopHost>();
  Timer::Schedule(host, delay, start);
}

}  // namespace Lumora::Motion
