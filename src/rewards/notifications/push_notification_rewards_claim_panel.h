#pragma once
// The offer of a reward a notice announced: "Spinner is ready..." with Spin, or "Quiz is
// ready..." with Start. It comes as a dialog of the screen's stack (only where the screens
// allow it: home), a moment after the offer is made; claiming opens the lucky wheel or the
// riddle quiz. Put away with the back key, it comes again the next time such a screen shows.
#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/lifetime.h"

namespace Lumora {

class Dialog;
class Engine;
class TextBlock;
class TextLabel;

class PushNotificationRewardsClaimPanel : public Component {
 public:
  static constexpr float SHOW_DELAY = 2.f;  // seconds after the offer is made
  static constexpr char SPINNER_TEXT[] = "Spinner is ready. Spin and get rewards.";
  static constexpr char QUIZ_TEXT[] = "Quiz is ready. Get more rewards by giving the correct answer.";
  static constexpr const char* kDialogName = "RewardReadyDialog";
  static constexpr const char* kClaimButton = "ClaimButton";

  static inline PushNotificationRewardsClaimPanel* Instance = nullptr;
  static PushNotificationRewardsClaimPanel* GetInstance() { return Instance; }
  // A reward was on offer this run; the daily rewards wait for another start.
  static inline bool PushNotificationRewardReady = false;
  // What the offers open; installed by the gifts. Unset, a notice says the feature is coming.
  static inline std::function<void()> openLuckyWheel;
  static inline std::function<void()> openRiddleQuiz;
  // Whether the screen now showing may carry the offer; installed by the screens. Unset, any
  // screen with a dialog stack may.
  static inline std::function<bool(const Engine&)> showsHere;

  bool _isShowingQuiz = false;
  bool _isShowingSpinner = false;
  // The offer's dialog and its texts while it is up (null otherwise).
  Dialog* InformationPanel = nullptr;
  TextBlock* InformationText = nullptr;
  TextLabel* ButtonText = nullptr;

  // The panel, with nothing on offer, kept on `canvas`.
  static PushNotificationRewardsClaimPanel* Create(GameObject* canvas);

  void ShowSpinnerReady();
  void ShowQuizReady();
  void ClaimButtonPressed();
  // An offer waits to be claimed (shown or not).
  bool Offering() const { return _isShowingQuiz || _isShowingSpinner; }
  const std::string& OfferText() const { return text_; }
  const std::string& OfferButton() const { return button_; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Offer(const std::string& text, const std::string& button);
  void ShowDialog();

  std::string text_, button_;
  bool due_ = false;       // the delay has passed
  std::string putAwayOn_;  // the scene where the player put the offer away, until another shows
  bool claiming_ = false;
  Lifetime lifetime_;  // the offer's dialog may outlive the panel (a test's run), or go first
};

}  // namespace Lumora
