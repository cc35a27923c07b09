#include "screens/win_dialog.h"

#include <algorithm>
#include <string>

#include "engine/engine.h"
#include "engine/sound.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "screens/motion.h"
#include "screens/win_summary.h"
#include "ui/dialog_look.h"
#include "ui/palette.h"
#include "ui/ui_builder.h"

namespace Lumora {
namespace {
using namespace UiBuilder;
constexpr Vec2 kCard{380, 360};
constexpr float kBannerMargin = 56, kBarY = 70;

void SetText(GameObject* parent, const char* name, const std::string& text) {
  if (GameObject* label = parent ? parent->FindChild(name) : nullptr) label->GetComponent<TextLabel>()->text = text;
}
}  // namespace

Dialog* WinDialog::Make(GameObject* parent) {
  GameObject* root = parent->engine().CreateObject("WinDialog", parent);
  root->SetActive(false);
  auto* dialog = root->AddComponent<WinDialog>();
  GameObject* card = DialogLook::MakeWindow(root, *dialog, kCard, kTitleText);
  dialog->card_ = card;
  // The title sits on an orange banner across the card's top edge.
  GameObject* banner = MakePanel(card, "Banner", {0, kCard.y / 2 - 6}, {250, 52}, Palette::kOrange, 26);
  dialog->title->gameObject().SetParent(banner);
  dialog->title->gameObject().localPosition = {0, 2, 0};
  dialog->title->fontSize = 28;
  dialog->title->color = Palette::kWhite;
  dialog->detail = DialogLook::MakeMessage(card, "Detail", "", {0, 104}, 19);
  MakePanel(card, "BarBack", {0, kBarY}, {kBarWidth, 14}, Palette::kInk.WithAlpha(0.12f), 7);
  GameObject* fill = MakePanel(card, "BarFill", {-kBarWidth / 2, kBarY}, {0, 14}, Palette::kOrange, 7);
  fill->pivot = {0, 0.5f};
  GameObject* next = parent->engine().CreateObject("Next", card);
  next->localPosition = {0, -6, 0};
  MakeLabel(next, "NextHeading", "", {0, 22}, {340, 22}, 14, Palette::kOrangeDeep);
  MakeLabel(next, "NextPlace", "", {0, -6}, {340, 40}, 30, Palette::kInk);
  MakeLabel(next, "NextLine", "", {0, -36}, {340, 22}, 16, Palette::kInk.WithAlpha(0.65f), false);
  DialogLook::MakeButton(card, kNextButtonName, "NEXT", {0, -114}, Palette::kOrange,
                         [dialog] { dialog->OnNextClick(); }, {220, 66});
  return dialog;
}

void WinDialog::Fill(const WinSummary& summary) {
  if (title) title->text = summary.title;
  if (detail) detail->text = summary.detail;
  if (GameObject* banner = card_->FindChild("Banner"))
    banner->size.x = std::clamp(title->PreferredWidth() + kBannerMargin, 200.f, kCard.x + 10);
  GameObject* next = card_->FindChild("Next");
  SetText(next, "NextHeading", summary.nextHeading);
  SetText(next, "NextPlace", summary.nextPlace);
  SetText(next, "NextLine", summary.nextLine);
  if (GameObject* button = card_->FindChild(kNextButtonName))
    SetText(button, (std::string(kNextButtonName) + "Label").c_str(), summary.button);
  progress_ = summary.cityProgress;
  announces_ = summary.kind != WinSummary::Kind::Level;
}

void WinDialog::Show() {
  Dialog::Show();
  if (!isShowing) return;
  // The city's bar fills to where this level brought the player.
  if (GameObject* fill = card_->FindChild("BarFill")) {
    fill->size.x = 0;
    Tweens::Value(*fill, 0, kBarWidth * progress_, kBarSeconds, [fill](float w) {
      fill->size.x = w;
    }).SetEase(Ease::OutCubic);
  }
  if (!announces_) return;
  // A city (or the whole journey) is done: the news arrives on its own, with a fanfare.
  if (GameObject* next = card_->FindChild("Next")) Motion::PopIn(*next, DialogLook::kShowSeconds, 0.2f);
  Sound::Play("bonus");
}

void WinDialog::OnNextClick() {
  PlayButton();
  Close();
}

void WinDialog::Update() {
  // Keyboard players go on with Enter or Space, while this card is the one on top.
  const Input& input = engine().input();
  if (!isShowing || !PointerAllowed(gameObject())) return;
  if (input.KeyPressed(Key::Enter) || input.KeyPressed(Key::Space)) OnNextClick();
}

}  // namespace Lumora
