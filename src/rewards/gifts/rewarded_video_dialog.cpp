/*
 * Shows an earned amount and makes sure it is credited once. SetAmount has to come before Show,
 * since Show promises the amount; Close and OnDestroy both lead to Credit, where credited_ lets
 * only the first through. Claim is Close with a sound.
 */
#include "rewards/gifts/rewarded_video_dialog.h"

#include <string>

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/sound.h"
#include "engine/widgets.h"
#include "rewards/currency/promised_rubies.h"
#include "rewards/currency/ruby_templates.h"
#include "ui/dialog_look.h"
#include "ui/palette.h"
#include "ui/ui_builder.h"

namespace Lumora {
namespace {
constexpr Vec2 kCard{380, 330};
constexpr const char* kPlaceholder = "{0}";
}  // namespace

Dialog* RewardedVideoDialog::Make(GameObject* parent) {
  GameObject* root = parent->engine().CreateObject("RewardedVideoDialog", parent);
  // The template stays hidden until it is shown.
  root->SetActive(false);
  auto* dialog = root->AddComponent<RewardedVideoDialog>();
  GameObject* card = DialogLook::MakeWindow(root, *dialog, kCard, "Free rubies!");
  RubyTemplates::MakeRuby(card, 64)->localPosition = {-52, 44, 0};
  dialog->amountText = UiBuilder::MakeLabel(card, "Amount", "0", {26, 44}, {120, 64}, 52, Palette::kRubyDeep);
  dialog->messageText =
      DialogLook::MakeMessage(card, "Message", "Thanks for watching: {0} rubies are yours.", {0, -22}, 19);
  DialogLook::MakeButton(card, kClaimButton, "CLAIM", {0, -110}, Palette::kOrange, [dialog] { dialog->Claim(); });
  DialogLook::MakeCloseButton(card, *dialog, kCard);
  return dialog;
}

void RewardedVideoDialog::SetAmount(int amount) {
  amount_ = amount;
  const std::string number = std::to_string(amount);
  if (amountText) amountText->text = number;
  if (!messageText) return;
  std::string& text = messageText->text;
  // Fills in every placeholder and searches on after the inserted digits: with 25 put in at
  // position 21, the next search starts at 23.
  for (std::size_t at = text.find(kPlaceholder); at != std::string::npos;
       at = text.find(kPlaceholder, at + number.size()))
    text.replace(at, std::char_traits<char>::length(kPlaceholder), number);
}

// shown_ keeps a repeated Show from promising the amount twice, and tells OnDestroy that there is
// something to pay.
void RewardedVideoDialog::Show() {
  Dialog::Show();
  // "N rubies are yours" is on screen from here: owed from here, whatever ends the run.
  if (!shown_) PromisedRubies::Promise(amount_);
  shown_ = true;
}

void RewardedVideoDialog::Close() {
  // A dialog that is not showing has nothing to close, and an unused template must not credit
  // anything.
  if (!isShowing) return;
  Dialog::Close();
  Credit();
}

void RewardedVideoDialog::Claim() {
  // Read before Close, which ends the showing state; a second click on a closed dialog then plays
  // no sound.
  const bool wasShowing = isShowing;
  Close();
  if (wasShowing) Sound::Play(AudioClip::kWin);
}

void RewardedVideoDialog::OnDestroy() {
  // Taken down with its screen before it was closed: the rubies are still the player's.
  if (shown_) Credit();
}

void RewardedVideoDialog::Credit() {
  if (credited_) return;
  // Set before paying, so a destroy that follows Close pays nothing more.
  credited_ = true;
  PromisedRubies::Pay(amount_);
}

}  // namespace Lumora
