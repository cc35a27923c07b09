/*
 * Takes turns between three rewards, announcing one at each leaving and offering it if the player
 * stays away longer than its wait. Leaving saves the wait and the reward's index, and Returning
 * reads both back, so the offer works even when the return is a new run. Both are driven by
 * NotificationController's onLeaving and onReturned, subscribed in Awake and released in
 * OnDestroy.
 */
#include "rewards/notifications/push_notification_drevak.h"

#include <cmath>

#include "engine/local_notifications.h"
#include "engine/service_context.h"
#include "engine/wall_clock.h"
#include "rewards/notifications/notification_controller.h"
#include "rewards/notifications/push_notification_rewards_claim_panel.h"
#include "storage/pref_access.h"

namespace Lumora {
namespace {
using namespace PrefCatalog;
constexpr int kItems = 3;

int LocalHour() {
  // fmod keeps the sign of its input, so a negative time needs a day added: -3600 becomes 82800,
  // which is hour 23.
  const double intoDay = std::fmod(WallClock::Now(), 86400.0);
  return static_cast<int>((intoDay < 0 ? intoDay + 86400.0 : intoDay) / 3600.0) % 24;
}

}  // namespace

double PushNotificationDrevak::WaitHours(int hour) {
  // Leaving at 8 waits 13 hours and at 18 waits 3, both ending in the 21st hour; leaving at 20
  // waits 24.
  return hour >= EVENING_HOUR ? 24.0 : static_cast<double>(MORNING_TARGET - hour);
}

void PushNotificationDrevak::Leaving() {
  const double delay = WaitHours(LocalHour());
  WritePref(WaitTimeFromLastOpen, static_cast<float>(delay));
  // The turn goes 0, 1, 2 and back to 0. A negative saved value can leave a negative remainder,
  // which the next line resets to 0 before the cast.
  _currentItem = (ReadPref(CurrentRewardPrefs) + 1) % kItems;
  if (_currentItem < 0) _currentItem = 0;
  WritePref(CurrentRewardPrefs, _currentItem);
  CurrentReward = static_cast<RewardType>(_currentItem);
  NotificationController* noti = NotiController ? NotiController : NotificationController::instance;
  if (!noti) return;
  switch (CurrentReward) {
    case RewardType::Spinner:
      noti->PushSpinnerUnlocked(delay);
      break;
    case RewardType::Quiz:
      noti->PushQuizUnlocked(delay);
      break;
    case RewardType::Baloon:
      noti->PushBaloonUnlocked(delay);
      break;
  }
}

void PushNotificationDrevak::Returning(const std::optional<Absence>& absence) {
  const float wait = ReadPref(WaitTimeFromLastOpen);
  _currentItem = ReadPref(CurrentRewardPrefs);
  // A wait still at NOT_SET means no leaving has saved one, so nothing is offered however long the
  // absence.
  if (absence && wait != NOT_SET && absence->Exceeds(wait)) {
    CurrentReward = static_cast<RewardType>(_currentItem);
    if (_currentItem == static_cast<int>(RewardType::Baloon)) ShowBaloon = true;
    else if (PushNotificationRewardsClaimPanel* panel = PushNotificationRewardsClaimPanel::GetInstance()) {
      if (_currentItem == static_cast<int>(RewardType::Quiz)) panel->ShowQuizReady();
      else if (_currentItem == static_cast<int>(RewardType::Spinner)) panel->ShowSpinnerReady();
    }
  }
  if (LocalNotifications* notifications = ServiceContext::Current().notifications) notifications->CancelAll();
}

void PushNotificationDrevak::Awake() {
  // The controller's Start raises onReturned through InGame, so the first return is heard only if
  // the subscriptions exist by then.
  leaving_ = NotificationController::onLeaving.Subscribe([this] { Leaving(); });
  returned_ = NotificationController::onReturned.Subscribe(
      [this](const std::optional<Absence>& absence) { Returning(absence); });
}

void PushNotificationDrevak::OnDestroy() {
  NotificationController::onLeaving.Unsubscribe(leaving_);
  NotificationController::onReturned.Unsubscribe(returned_);
}

}  // namespace Lumora
