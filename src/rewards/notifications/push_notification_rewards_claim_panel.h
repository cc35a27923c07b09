#pragma once
// The offer of a reward a notice announced: "Spinner is ready..." with Spin, or "Quiz is
// ready..." with Start. Claiming opens the lucky wheel or the riddle quiz.
#include <functional>
#include <string>

#include "engine/component.h"

namespace Lumora {

class GameObject;
class TextBlock;
class TextLabel;

class PushNotificationRewardsClaimPanel : public Component {
 public:
  static constexpr float SHOW_DELAY = 2.f;  // seconds after the offer is made
  static constexpr char SPINNER_TEXT[] = "Spinner is ready. Spin and get rewards.";
  static constexpr char QUIZ_TEXT[] = "Quiz is ready. Get more rewards by giving correct answer.";

  static inline PushNotificationRewardsClaimPanel* Instance = nullptr;
  static PushNotificationRewardsClaimPanel* GetInstance() { return Instance; }
  // A reward is on offer; the daily rewards wait for another start.
  static inline bool PushNotificationRewardReady = false;
  // What the offers open; installed by the gifts. Unset, a notice says the feature is coming.
  static inline std::function<void()> openLuckyWheel;
  static inline std::function<void()> openRiddleQuiz;

  bool _isShowingQuiz = false;
  bool _isShowingSpinner = false;
  TextBlock* InformationText = nullptr;
  TextLabel* ButtonText = nullptr;
  GameObject* InformationPanel = nullptr;

  // The panel, hidden, on a canvas.
  static PushNotificationRewardsClaimPanel* Create(GameObject* canvas);

  void ShowSpinnerReady();
  void ShowQuizReady();
  void ClaimButtonPressed();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Offer(const std::string& text, const std::string& button);
};

}  // namespace Lumora
