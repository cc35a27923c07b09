/*
 * Moves a sprite in a straight line to a screen point, then pays its ruby and removes it. Start
 * fixes both endpoints and the starting scale, so DestScreenPos has to be set before then. Update
 * interpolates between them until the counter reaches TotalTime, then hands over to Arrive.
 */
#include "rewards/currency/flying_ruby_drevak.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "rewards/currency/coin_fly_controller.h"
#include "rewards/currency/promised_ruby.h"

namespace Lumora {

void FlyingRubyDrevak::Start() {
  t_ = 0;
  const Vec3 d = engine().camera().ScreenToWorld(DestScreenPos);
  destination_ = {d.x, d.y};
  const Vec3 s = gameObject().WorldPosition();
  start_ = {s.x, s.y};
  initialScale_ = gameObject().localScale;
  started_ = true;
}

void FlyingRubyDrevak::Update() {
  if (arrived_) return;
  if (t_ >= TotalTime) return Arrive();
  const float dt = engine().clock().deltaTime();
  t_ += dt;
  const float k = t_ / TotalTime;
  const Vec2 p = destination_ * k + start_ * (1 - k);
  gameObject().SetWorldPosition({p.x, p.y, gameObject().WorldPosition().z});
  const float h = TotalTime * 0.5f;
  // With the defaults h is 0.6: a counter of 0.3 gives 1.3 times the starting size, 0.6 the full
  // 1.6.
  gameObject().localScale = initialScale_ + initialScale_ * ((MaxScale - 1) * (1 - std::fabs(h - t_) / h));
  t_ += dt;
}

void FlyingRubyDrevak::Arrive() {
  arrived_ = true;
  if (auto* ruby = gameObject().GetComponent<PromisedRuby>()) ruby->Land();
  if (CoinFlyController* controller = CoinFlyController::GetInstance()) controller->PlayFinishSound();
  engine().Destroy(&gameObject());
}

void FlyingRubyDrevak::OnDestroy() {
  if (CoinFlyController::Instance) CoinFlyController::Instance->ForgetSprite(&gameObject());
}

}  // namespace Lumora
