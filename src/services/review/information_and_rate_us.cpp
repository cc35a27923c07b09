/*
 * Builds the information panel and carries out its button presses. Make picks one of two card
 * sizes, depending on whether a store page is configured, and hands the panel back inactive for
 * the caller to show. Start fills in the version text, which Make leaves empty, and the button
 * callbacks lead to the handlers below.
 */
#include "services/review/information_and_rate_us.h"

#include "config/external_pages.h"
#include "engine/engine.h"
#include "engine/widgets.h"
#include "services/review/in_app_review_manager.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_look.h"
#include "ui/palette.h"

namespace Lumora {
namespace {
constexpr Vec2 kCard{380, 370};
// Without a store page there is nothing to rate: the two rating buttons would do nothing, so
// the card holds the policy alone.
constexpr Vec2 kCardWithoutStore{380, 230};
constexpr Vec2 kWide{260, 58};
}  // namespace

InformationAndRateUs* InformationAndRateUs::Make(DialogController& controller) {
  GameObject* root = controller.engine().CreateObject(kObjectName, &controller.gameObject());
  // Switched off before the panel and its card are added, so nothing half built is on screen.
  root->SetActive(false);
  auto* panel = root->AddComponent<InformationAndRateUs>();
  const bool rating = ExternalPages::HasStorePage();
  const Vec2 cardSize = rating ? kCard : kCardWithoutStore;
  GameObject* card = DialogLook::MakeWindow(root, *panel, cardSize, "Lumora");
  DialogLook::MakeCloseButton(card, *panel, cardSize);
  // From the top of the card down: the version, then the buttons 70 apart.
  const float versionY = cardSize.y / 2 - 85;
  // With a store page the card is 370 high: the version sits at 185 - 85 = 100 and the buttons at
  // 35, -35 and -105. Without one, 115 - 85 = 30 puts the policy button at -35.
  panel->VersionText = DialogLook::MakeMessage(card, "VersionText", "", {0, versionY}, 19);
  DialogLook::MakeButton(
      card, kPrivacyButton, "PRIVACY POLICY", {0, versionY - 65}, Palette::kGlow,
      [panel] { panel->PrivacyPolicyPressed(); }, kWide);
  if (!rating) return panel;
  DialogLook::MakeButton(
      card, kRateUsButton, "RATE US", {0, versionY - 135}, Palette::kOrange, [panel] { panel->RateUsPressed(); },
      kWide);
  DialogLook::MakeButton(
      card, kReviewButton, "TRY THE REVIEW", {0, versionY - 205}, Palette::kGlow, [panel] { panel->CallIARForTest(); },
      kWide);
  return panel;
}

void InformationAndRateUs::Start() {
  if (VersionText) VersionText->text = std::string("Version ") + LUMORA_VERSION;
}

void InformationAndRateUs::PrivacyPolicyPressed() {
  PlayButton();
  ExternalPages::OpenPrivacyPolicy();
}

void InformationAndRateUs::RateUsPressed() {
  PlayButton();
  ExternalPages::OpenStorePage();
}

void InformationAndRateUs::CallIARForTest() {
  PlayButton();
  // Without a manager the press ends here, with no review asked for.
  if (InAppReviewManager* review = InAppReviewManager::GetInstance()) review->AskReviewManually();
}

}  // namespace Lumora
