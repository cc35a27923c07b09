/*
 * Builds the rating dialog and handles its answers. Install registers Make with a dialog
 * controller as the maker for the RateGame type. Yes goes through YesNoDialog and then to
 * CUtils::RateGame, while the tick box stores its choice by itself, apart from either answer.
 */
#include "services/rate_dialog.h"

#include "engine/engine.h"
#include "storage/cutils_prefs.h"
#include "storage/pref_access.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_look.h"
#include "ui/palette.h"
#include "ui/ui_builder.h"

namespace Lumora {
namespace {
// The two lower buttons are 150 wide and centred at -90 and 90, which leaves 30 between them and
// 30 to each side of the card.
constexpr Vec2 kCard{390, 300};
}  // namespace

Dialog* RateDialog::Make(GameObject* parent) {
  GameObject* root = parent->engine().CreateObject(kObjectName, parent);
  root->SetActive(false);
  auto* dialog = root->AddComponent<RateDialog>();
  GameObject* card = DialogLook::MakeWindow(root, *dialog, kCard, "Rate Lumora");
  dialog->message = DialogLook::MakeParagraph(card, "Message", "Enjoying the journey? Tell others!", {0, 64});
  // The tick box: a pill of its own, with a mark inside while ticked.
  GameObject* box = UiBuilder::MakeButton(card, kDoNotAskButton, "", {-118, 8}, {36, 36}, Palette::kInk,
                                          [dialog] { dialog->DoNotAskAgainPressed(); },
                                          UiBuilder::ClickSound::LeftToAction);
  dialog->tick_ = UiBuilder::MakePanel(box, "Tick", {0, 0}, {20, 20}, Palette::kOrange, 5);
  dialog->tick_->SetActive(false);
  UiBuilder::MakeLabel(card, "DoNotAskAgainLabel", "Don't ask again", {22, 8}, {220, 30}, 20, Palette::kInk, false);
  DialogLook::MakeButton(card, "NoButton", "LATER", {-90, -90}, Palette::kGlow, [dialog] { dialog->OnNoClick(); },
                         {150, 58});
  DialogLook::MakeButton(card, "YesButton", "RATE", {90, -90}, Palette::kOrange, [dialog] { dialog->OnYesClick(); },
                         {150, 58});
  return dialog;
}

void RateDialog::Install(DialogController& controller) {
  auto& slot = controller.baseDialogs[static_cast<size_t>(DialogType::RateGame)];
  // Fills an empty slot and leaves a maker that is already there, so a second Install changes
  // nothing.
  if (!slot) slot = Make;
}

void RateDialog::OnYesClick() {
  // A press that arrives when the dialog is not showing is dropped before it can reach RateGame.
  if (!isShowing) return;
  YesNoDialog::OnYesClick();
  CUtils::RateGame();
}

void RateDialog::OnNoClick() { YesNoDialog::OnNoClick(); }

void RateDialog::DoNotAskAgainPressed() {
  _donotaskagain = !_donotaskagain;
  // Saved at every toggle, so the choice holds whichever way the dialog is closed, and a second
  // tap writes 0 again.
  WritePref(PrefCatalog::RateDoNotAskAgain, _donotaskagain ? 1 : 0);
  if (tick_) tick_->SetActive(_donotaskagain);
  PlayButton();
}

}  // namespace Lumora
