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
constexpr Vec2 kCard{380, 260};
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

  constexpr float kToggleX = kCard.x / 2 - 40 - Toggle::kSize.x / 2;
  MakeRowLabel(card, "SoundLabel", "Sound", 10);
  Toggle::Create(card, kSoundToggle, {kToggleX, 10}, SoundSetting::IsOn(), [](bool on) { SoundSetting::Set(on); });
  MakeRowLabel(card, "MusicLabel", "Music", -56);
  Toggle::Create(card, kMusicToggle, {kToggleX, -56}, SoundSetting::IsMusicOn(),
                 [](bool on) { SoundSetting::SetMusic(on); });
  return dialog;
}

}  // namespace Lumora::SettingsDialog
