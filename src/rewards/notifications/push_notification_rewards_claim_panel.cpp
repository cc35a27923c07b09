/*
 * Holds one reward offer and shows it as a dialog when the screen allows. ShowSpinnerReady or
 * ShowQuizReady records the offer and starts a delay; Update then waits until the delay is over,
 * no other dialog is up and the screen may carry it, and calls ShowDialog. Claiming ends the offer
 * and opens the matching reward, while closing the dialog any other way keeps the offer for a
 * later scene. The dialog is a separate object under the dialog controller, so a watch component
 * clears the panel's pointers when it goes.
 */
#include "rewards/notifications/push_notification_rewards_claim_panel.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/instance_slot.h"
#include "engine/timer.h"
#include "engine/widgets.h"
#include "ui/dialog.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_look.h"
#include "ui/focus_ring.h"
#include "ui/palette.h"
#include "ui/text_block.h"

namespace Lumora {
namespace {

constexpr Vec2 kCardSize{400, 240};

// Until the lucky wheel and the riddle quiz are in the game, the offer says so plainly.
void ShowComingSoon(const std::string& what) {
  if (DialogController* dialogs = DialogController::instance)
    dialogs->ShowOkDialog(what, "The " + what + " is coming to the game soon. Your reward will wait for it.", nullptr,
                          DialogShow::STACK);
}

}  // namespace

// Tells the panel its dialog has gone, however it went (closed, or taken down with its screen),
// while the panel itself lives.
class OfferDialogWatch : public Component {
 public:
  Lifetime::Watch panel;
  std::function<void()> gone;

 protected:
  void OnDestroy() override {
    // The panel's life is tested first because gone writes to its fields, and the dialog can be
    // destroyed after it.
    if (panel.alive() && gone) gone();
  }
};

PushNotificationRewardsClaimPanel* PushNotificationRewardsClaimPanel::Create(GameObject* canvas) {
  GameObject* root = canvas->engine().CreateObject("PushNotificationRewards", canvas);
  return root->AddComponent<PushNotificationRewardsClaimPanel>();
}

void PushNotificationRewardsClaimPanel::Offer(const std::string& text, const std::string& button) {
  PushNotificationRewardReady = true;
  text_ = text;
  button_ = button;
  due_ = false;
  // A new offer drops the memory of an earlier one being put away, so it may appear on the current
  // scene.
  putAwayOn_.clear();
  Timer::Schedule(this, SHOW_DELAY, [this] { due_ = true; });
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

void PushNotificationRewardsClaimPanel::Update() {
  // Leaving the scene where the offer was put away lifts the block. Coming back to that scene
  // later counts as a new showing.
  if (!putAwayOn_.empty() && engine().sceneName() != putAwayOn_) putAwayOn_.clear();
  // InformationPanel stays set while the dialog exists, which keeps this per-frame check from
  // building a second one.
  if (!due_ || InformationPanel || !Offering() || !putAwayOn_.empty()) return;
  DialogController* dialogs = DialogController::instance;
  if (!dialogs || dialogs->IsDialogShowing() || (showsHere && !showsHere(engine()))) return;
  ShowDialog();
}

void PushNotificationRewardsClaimPanel::ShowDialog() {
  DialogController& dialogs = *DialogController::instance;
  GameObject* root = engine().CreateObject(kDialogName, &dialogs.gameObject());
  // Kept inactive while its parts are put together.
  root->SetActive(false);
  auto* dialog = root->AddComponent<Dialog>();
  GameObject* card = DialogLook::MakeWindow(root, *dialog, kCardSize, "A reward is waiting");
  InformationText = DialogLook::MakeParagraph(card, "InformationText", text_, {0, 22}, 19);
  GameObject* claim = DialogLook::MakeButton(card, kClaimButton, button_, {0, -70}, Palette::kOrange, [this, dialog] {
    dialog->PlayButton();
    ClaimButtonPressed();
  });
  claim->AddComponent<FocusFirst>();
  ButtonText = claim->GetComponentInChildren<TextLabel>();
  InformationPanel = dialog;
  // During a claim both offer flags are already down and claiming_ is set, so that close is not
  // taken for putting the offer away.
  dialog->onDialogClosed.Subscribe([this](Dialog*) {
    // Put away without a claim: it waits for the next screen that may carry it.
    if (!claiming_ && Offering()) putAwayOn_ = engine().sceneName();
  });
  auto* watch = root->AddComponent<OfferDialogWatch>();
  watch->panel = lifetime_.watch();
  // Once InformationPanel is null again, Update is free to show a waiting offer another time.
  watch->gone = [this] {
    InformationPanel = nullptr;
    InformationText = nullptr;
    ButtonText = nullptr;
  };
  dialogs.ShowDialog(dialog, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
}

void PushNotificationRewardsClaimPanel::ClaimButtonPressed() {
  // The kind of offer is copied before the flags are cleared, since the choice below still needs
  // it. The flags must fall before Close, whose handler tests Offering.
  const bool quiz = _isShowingQuiz, spinner = _isShowingSpinner;
  _isShowingQuiz = _isShowingSpinner = false;
  due_ = false;
  claiming_ = true;
  // The offer closes before the reward opens, so the reward's own dialog does not come up on top
  // of it.
  if (InformationPanel) InformationPanel->Close();
  claiming_ = false;
  // The flag stays set: the daily table waits for the next start, as it does for any offer.
  if (quiz) {
    if (openRiddleQuiz) openRiddleQuiz();
    else ShowComingSoon("riddle quiz");
  } else if (spinner) {
    if (openLuckyWheel) openLuckyWheel();
    else ShowComingSoon("lucky wheel");
  }
}

void PushNotificationRewardsClaimPanel::Awake() { Instance = this; }
void PushNotificationRewardsClaimPanel::OnDestroy() { ForgetInstance(Instance, this); }

}  // namespace Lumora
