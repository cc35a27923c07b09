/*
 * Offers rubies for a video and switches between two faces, the offer and a countdown. A click
 * plays a loaded video or shows a toast; an earned one fills and opens the rubies dialog and
 * starts the cooldown. The cooldown is a static value in AdController, so it is shared by all
 * these buttons, and Update reads it each frame to pick the face.
 */
#include "rewards/gifts/rewarded_button.h"

#include "engine/engine.h"
#include "engine/service_context.h"
#include "engine/sound.h"
#include "engine/widgets.h"
#include "rewards/currency/ruby_templates.h"
#include "rewards/gifts/rewarded_video_dialog.h"
#include "services/ads/ad_controller.h"
#include "services/analytics/analytics_events.h"
#include "ui/dialog_controller.h"
#include "ui/palette.h"
#include "ui/toast.h"
#include "ui/ui_builder.h"

namespace Lumora {
namespace {
constexpr Vec2 kSize{176, 46};
constexpr const char* kPlacement = "free rubies";

// Update calls this every frame, so SetActive is reached only on a real change.
void SetShown(GameObject* object, bool shown) {
  if (object && object->activeSelf() != shown) object->SetActive(shown);
}

// A pill of the button's size with a shadow, holding what the caller adds.
GameObject* MakeFace(GameObject* root, const char* name, Color color) {
  GameObject* face = root->engine().CreateObject(name, root);
  face->size = kSize;
  UiBuilder::MakePanel(face, std::string(name) + "Shadow", {0, -4}, kSize, Palette::kShadow, kSize.y / 2);
  UiBuilder::MakePanel(face, std::string(name) + "Pill", {0, 0}, kSize, color, kSize.y / 2);
  return face;
}
}  // namespace

RewardedButton* RewardedButton::Make(GameObject* parent, Vec2 centre, Toast* toast, int amount) {
  GameObject* root = parent->engine().CreateObject("FreeRubies", parent);
  root->localPosition = {centre.x, centre.y, 0};
  root->size = kSize;
  auto* offer = root->AddComponent<RewardedButton>();
  offer->button = root->AddComponent<Button>();
  offer->button->onClick = [offer] { offer->OnClick(); };
  offer->toast = toast;
  // Kept for the dialog, while the offer label below is written once from the same amount;
  // changing the field later does not change the label.
  offer->rewardedVideoAmount = amount;

  GameObject* available = MakeFace(root, "AdButton", Palette::kRubyFace);
  RubyTemplates::MakeRuby(available, 26)->localPosition = {-60, 0, 0};
  UiBuilder::MakeLabel(available, "Offer", "+" + std::to_string(amount) + " FREE", {14, 1}, {120, 30}, 19,
                       Palette::kWhite);
  offer->AdButton = available;

  GameObject* resting = MakeFace(root, "AdAvailableIn", Palette::kInkVeil);
  UiBuilder::MakeLabel(resting, "Next", "Next in", {-26, 1}, {90, 30}, 17, Palette::kCream, false);
  offer->TimerText = UiBuilder::MakeLabel(resting, "Timer", "", {44, 1}, {70, 30}, 19, Palette::kStar);
  offer->AdAvailableInText = resting;
  // Starts on the offer face; the first Update corrects this if a cooldown is already running.
  resting->SetActive(false);
  return offer;
}

// Truncates and does not pad: 9.8 seconds gives "0:9". It has no minutes part, so it suits values
// under a minute.
std::string RewardedButton::CooldownText(float secondsLeft) {
  return "0:" + std::to_string(static_cast<int>(secondsLeft));
}

void RewardedButton::OnClick() {
  RewardedAds* ads = ServiceContext::Current().rewardedAds;
  if (ads && ads->HasRewardAdLoaded()) {
    // The continuation holds a copy of the shared pointer, not of this. The cell therefore
    // outlives the button, and OnDestroy empties it.
    ads->PlayRewardAd(kPlacement, [self = self_](RewardCallbackData data) {
      if (*self) (*self)->OnUserEarnedReward(data);
    });
  } else {
    if (toast) toast->Show(kUnavailableText, kUnavailableSeconds);
    AnalyticsEvents::RewardedAdViewFailed();
  }
  Sound::PlayButton();
}

// Any outcome but Earned leaves the offer available, with no dialog and no cooldown.
void RewardedButton::OnUserEarnedReward(RewardCallbackData data) {
  if (data != RewardCallbackData::Earned) return;
  if (DialogController* dialogs = DialogController::instance) {
    auto* dialog = dynamic_cast<RewardedVideoDialog*>(dialogs->GetDialog(DialogType::RewardedVideo));
    if (dialog) {
      // Must come before ShowDialog, because showing the dialog promises whatever amount it holds
      // at that moment.
      dialog->SetAmount(rewardedVideoAmount);
      dialogs->ShowDialog(dialog, DialogShow::REPLACE_CURRENT);
    }
  }
  AdController::RewardedAdAvailableInTime = AdController::kFreeRubiesCooldownSeconds;
}

void RewardedButton::Start() {
  if (!AdController::OffersVideos()) gameObject().SetActive(false);
}

void RewardedButton::Update() {
  const float left = AdController::RewardedAdAvailableInTime;
  const bool resting = left > 0;
  SetShown(AdButton, !resting);
  SetShown(AdAvailableInText, resting);
  if (button) button->interactable = !resting;
  if (resting && TimerText) {
    std::string text = CooldownText(left);
    // Compared first because the text changes only once a second while this runs every frame.
    if (TimerText->text != text) TimerText->text = std::move(text);
  }
}

void RewardedButton::OnDestroy() { *self_ = nullptr; }

}  // namespace Lumora
