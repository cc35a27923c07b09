#include "rewards/notifications/reward_entry_points.h"

#include "rewards/gifts/lucky_wheel.h"
#include "rewards/notifications/push_notification_rewards_claim_panel.h"
#include "ui/dialog_controller.h"

namespace Lumora::RewardEntryPoints {

void Install(std::function<void()> openRiddleQuiz) {
  PushNotificationRewardsClaimPanel::openLuckyWheel = [] {
    if (DialogController* dialogs = DialogController::instance) LuckyWheel::Open(*dialogs);
  };
  PushNotificationRewardsClaimPanel::openRiddleQuiz = std::move(openRiddleQuiz);
}

}  // namespace Lumora::RewardEntryPoints
