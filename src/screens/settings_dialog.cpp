#include "screens/settings_dialog.h"

#include "engine/engine.h"
#include "engine/widgets.h"
#include "screens/sound_setting.h"
#include "ui/dialog.h"
#include "ui/dialog_look.h"
#include "ui/palette.h"
#include "ui/toggle.h"
#include "ui/ui_builder.h"

namespace Lumora::SettingsDialog {
namespace {
using namespace UiBuilder;
constexpr Vec2 kCard{380, 280};
constexpr float kRowX = -kCard.x / 2 + 40;

TextLabel* MakeRowLabel(GameObject* card, const char* name, const char* text, float y) {
  constexpr float kWidth = 200;
  TextLabel* label = MakeLabel(card, name, text, {kRowX + kWidth / 2, y}, {kWidth, 34}, 22, Palette::kInk);
  label->alignment = {0, 0.5f};
  return label;
}
}  // namespace

Dialog* Make(GameObject* parent) {
  GameObject* root = parent->engine().CreateObject(kObjectName, parent);
  root->SetActive(false);
  auto* dialog = root->AddComponent<Dialog>();
  GameObject* card = DialogLook::MakeWindow(root, *dialog, kCard, "Settings");
  DialogLook::MakeCloseButton(card, *dialog, kCard);

  MakeRowLabel(card, "SoundLabel", "Sound", 40);
  Toggle::Create(card, kSoundToggle, {kCard.x / 2 - 40 - Toggle::kSize.x / 2, 40}, SoundSetting::IsOn(),
                 [](bool on) { SoundSetting::Set(on); });
  MakePanel(card, "Rule", {0, 0}, {kCard.x - 60, 2}, Palette::kInk.WithAlpha(0.12f), 0);

  MakeRowLabel(card, "InformationLabel", "Information", -32);
  TextLabel* version = MakeLabel(card, "Version", "Lumora, version " LUMORA_VERSION, {kRowX + 120, -62}, {240, 26}, 17,
                                 Palette::kInk.WithAlpha(0.65f), false);
  version->alignment = {0, 0.5f};
  GameObject* place = parent->engine().CreateObject(kInformationPlace, card);
  place->localPosition = {0, -104, 0};
  place->size = {kCard.x - 40, 44};
  return dialog;
}

}  // namespace Lumora::SettingsDialog
