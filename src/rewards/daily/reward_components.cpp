/*
 * Turns the glow and rocks the cell by frame time, so speed does not depend on frame rate.
 */
#include "rewards/daily/reward_components.h"

#include <cmath>
#include <numbers>

#include "engine/engine.h"
#include "engine/game_object.h"

namespace Lumora {

void GlowSpinner::Update() {
  gameObject().localRotation =
      std::fmod(gameObject().localRotation + DEGREES_PER_SECOND * engine().clock().deltaTime(), 360.f);
}

void CellShaker::Update() {
  t_ = std::fmod(t_ + engine().clock().deltaTime(), PERIOD);
  // Two full swings in 0.4 seconds, then stillness until 2 seconds.
  const float rock = t_ < ROCK_SECONDS ? std::sin(t_ / ROCK_SECONDS * 2 * std::numbers::pi_v<float> * 2) : 0.f;
  gameObject().localRotation = DEGREES * rock;
}

// Stopping mid-swing would otherwise leave the cell tilted.
void CellShaker::OnDisable() { gameObject().localRotation = 0; }

}  // namespace Lumora
