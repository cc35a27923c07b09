/*
 * Builds the information panel under the dialog controller's object and answers its buttons. Make
 * wires each button to a method of the panel it returns, and that method calls PlayButton before
 * handing over to ExternalPages or InAppReviewManager. The panel holds no state beyond its version
 * label, which Make creates empty and Start fills.
 */
#include "services/information_and_rate_us.h"

#include "engine/engine.h"
#include "engine/widgets.h"
#include "platform/external_pages.h"
#include "services/in_app_review_manager.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_look.h"
#include "ui/palette.h"

namespace Lumora {
namespace {
constexpr Vec2 kCard{380, 370};
// The three buttons stand at y 35, -35 and -105, so 70 apart; at 58 high that leaves a gap of 12.
// A taller button needs new positions too.
constexpr Vec2 kWide{260, 58};
}  // namespace

InformationAndRateUs* InformationAndRateUs::Make(DialogController& controller) {
  GameObject* root = controller.engine().CreateObject(kObjectName, &controller.gameObject());
  root->SetActive(false);
  auto* panel = root->AddComponent<InformationAndRateUs>();
  GameObject* card = DialogLook::MakeWindow(root, *panel, kCard, "Lumora");
  DialogLook::MakeCloseButton(card, *panel, kCard);
  panel->VersionText = DialogLook::MakeMessage(card, "VersionText", "", {0, 100}, 19);
  DialogLook::MakeButton(card, kPrivacyButton, "PRIVACY POLICY", {0, 35}, Palette::kGlow,
                         [panel] { panel->PrivacyPolicyPressed(); }, kWide);
  DialogLook::MakeButton(card, kRateUsButton, "RATE US", {0, -35}, Palette::kOrange, [panel] { panel->RateUsPressed(); },
                         kWide);
  DialogLook::MakeButton(card, kReviewButton, "TRY THE REVIEW", {0, -105}, Palette::kGlow,
                         [panel] { panel->CallIARForTest(); }, kWide);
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
  // Without a review manager the press ends after PlayButton.
  if (InAppReviewManager* review = InAppReviewManager::GetInstance()) review->AskReviewManually();
}

}  // namespace Lumora
