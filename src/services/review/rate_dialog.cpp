/*
 * Builds the rating question and handles its answers. Install registers Make as the factory for
 * the RateGame dialog type, so the controller can build the dialog when that type is shown. The
 * buttons pass through the yes/no base class, and the toggle writes the preference that
 * ShowRateDialog reads before it asks.
 */
#include "services/review/rate_dialog.h"

#include "engine/engine.h"
#include "storage/cutils_prefs.h"
#include "storage/pref_access.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_look.h"
#include "ui/palette.h"
#include "ui/toggle.h"
#include "ui/ui_builder.h"

namespace Lumora {
namespace {
constexpr Vec2 kCard{390, 300};
}  // namespace

Dialog* RateDialog::Make(GameObject* parent) {
  GameObject* root = parent->engine().CreateObject(kObjectName, parent);
  root->SetActive(false);
  auto* dialog = root->AddComponent<RateDialog>();
  GameObject* card = DialogLook::MakeWindow(root, *dialog, kCard, "Rate Lumora");
  dialog->message = DialogLook::MakeParagraph(card, "Message", "Enjoying the journey? Tell others!", {0, 52});
  // The toggle shows the choice; the dialog keeps and stores it.
  Toggle::Create(card, kDoNotAskButton, {-100, -6}, false, [dialog](bool) { dialog->DoNotAskAgainPressed(); });
  UiBuilder::MakeLabel(card, "DoNotAskAgainLabel", "Don't ask again", {40, -6}, {200, 30}, 20, Palette::kInk, false);
  DialogLook::MakeButton(card, "NoButton", "LATER", {-90, -90}, Palette::kGlow, [dialog] { dialog->OnNoClick(); },
                         {150, 58});
  DialogLook::MakeButton(card, "YesButton", "RATE", {90, -90}, Palette::kOrange, [dialog] { dialog->OnYesClick(); },
                         {150, 58});
  return dialog;
}

void RateDialog::Install(DialogController& controller) {
  auto& slot = controller.baseDialogs[static_cast<size_t>(DialogType::RateGame)];
  // A factory already in the slot is kept, so calling this before each question does no harm.
  if (!slot) slot = Make;
}

void RateDialog::OnYesClick() {
  // A press on a dialog that is not showing must neither open the store nor count as a rating.
  if (!isShowing) return;
  YesNoDialog::OnYesClick();
  CUtils::RateGame();
}

void RateDialog::OnNoClick() { YesNoDialog::OnNoClick(); }

void RateDialog::DoNotAskAgainPressed() {
  // The toggle's own value is ignored and the field is flipped instead, so both must start out
  // false: the first press stores 1, the second 0.
  _donotaskagain = !_donotaskagain;
  WritePref(PrefCatalog::RateDoNotAskAgain, _donotaskagain ? 1 : 0);
}

}  // namespace Lumora
