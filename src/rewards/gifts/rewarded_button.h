#pragma once
// The free-rubies offer: a button that plays a rewarded video and, when it was earned, shows
// the rubies dialog and rests for a minute, counting down "0:59" ... "0:0".
#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/math_types.h"
#include "engine/rewarded_ads.h"

namespace Lumora {

class Button;
class GameObject;
class TextLabel;
class Toast;

class RewardedButton : public Component {
 public:
  static constexpr const char* kUnavailableText = "No video is ready yet. Please try again in a moment.";
  static constexpr float kUnavailableSeconds = 2.35f;

  GameObject* AdButton = nullptr;           // shown while the offer is available
  GameObject* AdAvailableInText = nullptr;  // shown during the cooldown
  TextLabel* TimerText = nullptr;
  Button* button = nullptr;
  Toast* toast = nullptr;  // where "not available" is said
  int rewardedVideoAmount = 25;

  // Puts a free-rubies button centred at `centre` under `parent`.
  static RewardedButton* Make(GameObject* parent, Vec2 centre, Toast* toast, int amount);

  void OnClick();
  void OnUserEarnedReward(RewardCallbackData data);
  // "0:" and the whole seconds left, truncated.
  static std::string CooldownText(float secondsLeft);

 protected:
  // A player who is never shown a video (a child) is not offered one: the button goes.
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // Cleared when this goes, so an outcome that arrives later finds nobody.
  std::shared_ptr<RewardedButton*> self_ = std::make_shared<RewardedButton*>(this);
};

}  // namespace Lumora
