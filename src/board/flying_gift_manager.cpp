#include "board/flying_gift_manager.h"

#include "engine/engine.h"

namespace Lumora {

double FlyingGiftManager::lastResetTime_ = 0;

double FlyingGiftManager::Now() { return Engine::HasCurrent() ? Engine::Current().clock().time() : 0.0; }

void FlyingGiftManager::ResetFlyingGiftTimer() { lastResetTime_ = Now(); }

double FlyingGiftManager::SecondsSinceReset() {
  const double elapsed = Now() - lastResetTime_;
  // A new engine restarts game time; a reset from an older one no longer counts.
  return elapsed < 0 ? Now() : elapsed;
}

}  // namespace Lumora
