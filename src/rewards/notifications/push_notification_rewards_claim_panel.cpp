#include "rewards/notifications/push_notification_rewards_claim_panel.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/instance_slot.h"
#include "engine/sorting_layer.h"
#include "engine/timer.h"
#include "engine/widgets.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_look.h"
#include "ui/palette.h"
#include "ui/text_block.h"
#include "ui/ui_builder.h"

namespace Lumora {
namespace {

constexpr Vec2 kPanelCentre{240, 420};
constexpr Vec2 kPanelSize{400, 220};

// Until the lucky wheel and the riddle quiz are in the game, the offer says so plainly.
void ShowComingSoon(const std::string& what) {
  if (DialogController* dialogs = DialogController::instance)
    dialogs->ShowOkDialog(what, "The " + what + " is coming to the game soon. Your reward will wait for it.", nullptr,
                          DialogShow::STACK);
}

}  // namespace

PushNotificationRewardsClaimPanel* PushNotificationRewardsClaimPanel::Create(GameObject* canvas) {
  GameObject* root = canvas->engine().CreateObject("PushNotificationRewards", canvas);
  root->sortingLayer = SortingLayer::Dialogs;
  auto* panel = root->AddComponent<PushNotificationRewardsClaimPanel>();
  GameObject* card = UiBuilder::MakePanel(root, "InformationPanel", kPanelCentre, kPanelSize, Palette::kCream, 28);
  panel->InformationPanel = card;
  UiBuilder::MakeLabel(card, "Title", "A reward is waiting", {0, 72}, {kPanelSize.x, 36}, 26, Palette::kInk);
  panel->InformationText = DialogLook::MakeParagraph(card, "InformationText", "", {0, 18}, 19);
  GameObject* button = UiBuilder::MakeButton(card, "ClaimButton", "Spin", {0, -55}, {170, 60}, Palette::kOrange,
                                             [panel] { panel->ClaimButtonPressed(); });
  panel->ButtonText = button->GetComponentInChildren<TextLabel>();
  card->SetActive(false);
  return panel;
}

void PushNotificationRewardsClaimPanel::Offer(const std::string& text, const std::string& button) {
  PushNotificationRewardReady = true;
  if (InformationText) InformationText->SetText(text);
  if (ButtonText) ButtonText->text = button;
  Timer::Schedule(this, SHOW_DELAY, [this] {
    if (InformationPanel) InformationPanel->SetActive(true);
  });
}

void PushNotificationRewardsClaimPanel::ShowSpinnerReady() {
  _isShowingSpinner = true;
  _isShowingQuiz = false;
  Offer(SPINNER_TEXT, "Spin");
}

void PushNotificationRewardsClaimPanel::ShowQuizReady() {
  _isShowingQuiz = true;
  _isShowingSpinner = false;
  Offer(QUIZ_TEXT, "Start");
}

void PushNotificationRewardsClaimPanel::ClaimButtonPressed() {
  if (InformationPanel) InformationPanel->SetActive(false);
  PushNotificationRewardReady = false;
  if (_isShowingQuiz) {
    if (openRiddleQuiz) openRiddleQuiz();
    else ShowComingSoon("riddle quiz");
  } else if (_isShowingSpinner) {
    if (openLuckyWheel) openLuckyWheel();
    else ShowComingSoon("lucky wheel");
  }
  _isShowingQuiz = _isShowingSpinner = false;
}

void PushNotificationRewardsClaimPanel::Awake() { Instance = this; }
void PushNotificationRewardsClaimPanel::OnDestroy() { ForgetInstance(Instance, this); }

}  // namespace Lumora
