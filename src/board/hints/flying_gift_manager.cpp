/*
 * Launches one balloon at a time, once the game clock has run a set delay past the last reset.
 * Start decides whether the level earns one, Update waits, and the balloon reports back through
 * two callbacks: onGone frees the slot for another, onCaught ends launching for this screen.
 */
#include "board/hints/flying_gift_manager.h"

#include "board/hints/hint_balloon.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/instance_slot.h"
#include "rewards/gifts/gift_config.h"
#include "rewards/notifications/push_notification_drevak.h"
#include "storage/game_state.h"
#include "ui/dialog_controller.h"

namespace Lumora {

void FlyingGiftManager::Awake() { instance = this; }

void FlyingGiftManager::OnDestroy() {
  ForgetInstance(instance, this);
  // The balloon may outlive this manager and calls onGone when destroyed, and that callback holds
  // a pointer to the manager.
  if (balloon_) balloon_->onGone = nullptr;
}

void FlyingGiftManager::Start() {
  lastReset_ = engine().clock().time();
  earns_ = LevelEarnsBalloon();
}

void FlyingGiftManager::ResetFlyingGiftTimer() {
  if (instance) instance->lastReset_ = instance->engine().clock().time();
}

double FlyingGiftManager::SecondsSinceReset() const { return engine().clock().time() - lastReset_; }

bool FlyingGiftManager::LevelEarnsBalloon() {
  if (PushNotificationDrevak::ShowBaloon) return true;
  const int every = GiftConfig::Config.balloonEveryLevels;
  const int played = GameState::GetTotalGamesPlayed();
  // With every = 3, totals of 3, 6 and 9 qualify; the tests before the remainder shut out a total
  // of 0 and a division by zero.
  return every > 0 && played > 0 && played % every == 0;
}

void FlyingGiftManager::Update() {
  if (!earns_ || balloon_) return;
  if (DialogController::instance && DialogController::instance->IsDialogShowing()) return;
  if (SecondsSinceReset() >= GiftConfig::Config.balloonDelaySeconds) Launch();
}

void FlyingGiftManager::Launch() {
  balloon_ = HintBalloon::Create(gameObject().parent() ? gameObject().parent() : &gameObject());
  ++launched_;
  balloon_->onGone = [this] { balloon_ = nullptr; };
  balloon_->onCaught = [this] {
    PushNotificationDrevak::ShowBaloon = false;  // the notice's balloon is taken
    earns_ = false;                              // one caught balloon per level
  };
  // One that drifts off uncaught comes again after another quiet while.
  lastReset_ = engine().clock().time();
}

}  // namespace Lumora
