#pragma once
// The one reward-ready notice of a leaving (a free spin, a trivia quiz or a hint balloon, in
// turn) and, on the return after its wait, the offer of that reward.
#include <optional>

#include "engine/action.h"
#include "engine/component.h"
#include "rewards/notifications/absence.h"

namespace Lumora {

class NotificationController;

class PushNotificationDrevak : public Component {
 public:
  enum class RewardType { Spinner = 0, Quiz = 1, Baloon = 2 };
  static constexpr char _rewardPrefs[] = "currentrewardprefs";
  static constexpr char _waitTime[] = "waittimefromlastopen";
  static constexpr float NOT_SET = 500.f;    // the stored wait when none was set
  static constexpr int EVENING_HOUR = 19;    // from here the notice waits a whole day
  static constexpr int MORNING_TARGET = 21;  // before it, the notice comes at this hour

  // A balloon earned by the absence, for the board's hint balloon to take.
  static inline bool ShowBaloon = false;

  RewardType CurrentReward = RewardType::Spinner;
  int _currentItem = 0;
  NotificationController* NotiController = nullptr;

  // Hours the ready notice waits after leaving at local `hour` (0..23).
  static double WaitHours(int hour);

  void Leaving();
  void Returning(const std::optional<Absence>& absence);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Action<>::Token leaving_{};
  Action<const std::optional<Absence>&>::Token returned_{};
};

}  // namespace Lumora
