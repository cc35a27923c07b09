/*
 * Fills the claim panel's two hooks. Each looks up DialogController::instance when it is called,
 * not when Install runs, so it uses the controller present at that moment and does nothing without
 * one.
 */
#include "rewards/notifications/reward_entry_points.h"

#include "rewards/gifts/lucky_wheel.h"
#include "rewards/gifts/riddle_quiz.h"
#include "rewards/notifications/push_notification_rewards_claim_panel.h"
#include "ui/dialog_controller.h"

namespace Lumora::RewardEntryPoints {

void Install() {
  PushNotificationRewardsClaimPanel::openLuckyWheel = [] {
    if (DialogController* dialogs = DialogController::instance) LuckyWheel::Open(*dialogs);
  };
  PushNotificationRewardsClaimPanel::openRiddleQuiz = [] {
    if (DialogController* dialogs = DialogController::instance) RiddleQuiz::Open(*dialogs);
  };
}

}  // namespace Lumora::RewardEntryPoints
