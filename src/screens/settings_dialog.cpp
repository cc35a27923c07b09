/*
 * Builds the settings card from top to bottom: five switches, then the text size and look buttons.
 * Each control starts from the stored setting and writes its change at once, so closing the card
 * has nothing to confirm. High contrast and the look are two views of one choice, so the handler
 * of each also refreshes the other. If the look differs at closing from the one in use when the
 * card was built, home is shown again.
 */
#include "screens/settings_dialog.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/sound.h"
#include "engine/widgets.h"
#include "rewards/shop/owned_themes.h"
#include "screens/scene_flow.h"
#include "screens/sound_setting.h"
#include "ui/access/access_settings.h"
#include "ui/dialog.h"
#include "ui/dialog_look.h"
#include "ui/palette.h"
#include "ui/themes.h"
#include "ui/toggle.h"
#include "ui/ui_builder.h"

namespace Lumora::SettingsDialog {
namespace {
using namespace UiBuilder;
constexpr Vec2 kCard{380, 584};
constexpr Vec2 kLookSize{150, 46};
constexpr float kRowX = -kCard.x / 2 + 40;
// Positions are measured from the card's centre, with y growing upward. Half of 584 less 120 puts
// the first row at 172; the seventh, six steps of 64 lower, lies at -212, still 80 above the
// bottom edge.
constexpr float kFirstRowY = kCard.y / 2 - 120;
constexpr float kRowStep = 64;
// Subtracting half the toggle's width puts its right edge at 150, 40 units inside the card. The
// two buttons line up on the same edge.
constexpr float kToggleX = kCard.x / 2 - 40 - Toggle::kSize.x / 2;
constexpr Vec2 kSizeButton{110, 44};

TextLabel* MakeRowLabel(GameObject* card, const char* name, const char* text, float y) {
  constexpr float kWidth = 200;
  // The box is placed by its centre, so half its width is added to make the left-aligned text
  // start at kRowX, which is -150.
  TextLabel* label = MakeLabel(card, name, text, {kRowX + kWidth / 2, y}, {kWidth, 34}, 22, Palette::kInk);
  label->alignment = {0, 0.5f};
  return label;
}

std::string SizeText(int percent) { return std::to_string(percent) + " %"; }

// The text size steps through its sizes, each press the next.
void MakeTextSizeRow(GameObject* card, float y) {
  MakeRowLabel(card, "TextSizeLabel", "Text size", y);
  const float x = kCard.x / 2 - 40 - kSizeButton.x / 2;
  // The caption is known once the button is built; the button's click reaches it through this.
  auto caption = std::make_shared<TextLabel*>(nullptr);
  GameObject* button = MakeButton(card, kTextSizeButton, SizeText(AccessSettings::TextSizePercent()), {x, y},
                                  kSizeButton, Palette::kGlow, [caption] {
                                    // The current size is read at the press, so each step starts
                                    // from the stored value and not from the one the card was
                                    // built with.
                                    const int next = AccessSettings::NextTextSize(AccessSettings::TextSizePercent());
                                    AccessSettings::SetTextSizePercent(next);
                                    if (*caption) (*caption)->text = SizeText(next);
                                  });
  *caption = button->GetComponentInChildren<TextLabel>();
}
}  // namespace

Dialog* Make(GameObject* parent) {
  GameObject* root = parent->engine().CreateObject(kObjectName, parent);
  root->SetActive(false);
  auto* dialog = root->AddComponent<Dialog>();
  GameObject* card = DialogLook::MakeWindow(root, *dialog, kCard, "Settings");
  DialogLook::MakeCloseButton(card, *dialog, kCard);

  float y = kFirstRowY;
  // Builds a row at the current y, then lowers y, so the order of the calls is the order on the
  // card. It captures locals by reference and must not outlive Make; the setter is moved into the
  // toggle, which does.
  auto row = [&](const char* labelName, const char* text, const char* toggleName, bool on,
                 std::function<void(bool)> set) {
    MakeRowLabel(card, labelName, text, y);
    Toggle* toggle = Toggle::Create(card, toggleName, {kToggleX, y}, on, std::move(set));
    y -= kRowStep;
    return toggle;
  };
  row("SoundLabel", "Sound", kSoundToggle, SoundSetting::IsOn(), [](bool on) { SoundSetting::Set(on); });
  row("MusicLabel", "Music", kMusicToggle, SoundSetting::IsMusicOn(), [](bool on) { SoundSetting::SetMusic(on); });
  row("SpeechLabel", "Speech", kSpeechToggle, AccessSettings::SpeechOn(), AccessSettings::SetSpeech);
  row("MotionLabel", "Less motion", kReduceMotionToggle, AccessSettings::ReduceMotion(),
      AccessSettings::SetReduceMotion);
  // High contrast is a look: the switch and the look's button below always say the same.
  auto lookCaption = std::make_shared<TextLabel*>(nullptr);
  // The shared caption pointer is still null here, because the look button is built further down.
  // The handler reads it only when the switch is flipped.
  Toggle* contrast = row("ContrastLabel", "High contrast", kHighContrastToggle, AccessSettings::HighContrast(),
                         [lookCaption](bool on) {
                           AccessSettings::SetHighContrast(on);
                           if (*lookCaption) (*lookCaption)->text = std::string(Themes::Current().name);
                         });
  MakeTextSizeRow(card, y);
  y -= kRowStep;

  // The look: a tap steps to the next one owned; home is built again in it when the card closes.
  MakeRowLabel(card, "LookLabel", "Look", y);
  const float lookX = kCard.x / 2 - 40 - kLookSize.x / 2;
  GameObject* look = MakeButton(card, kLookButton, std::string(Themes::Current().name), {lookX, y}, kLookSize,
                                Palette::kGlow, nullptr);
  // Relies on the caption object being named after its button, here "LookButtonLabel".
  auto* lookLabel = look->FindChild(std::string(kLookButton) + "Label")->GetComponent<TextLabel>();
  *lookCaption = lookLabel;
  lookLabel->fontSize = 19;
  // The handler is set after the button is built, because it needs the caption found inside it.
  look->GetComponent<Button>()->onClick = [lookLabel, contrast] {
    Sound::PlayButton();
    const std::string next = NextOwnedLook(std::string(Themes::Current().id));
    Themes::Choose(next);
    lookLabel->text = std::string(Themes::ById(next).name);
    // A new look can turn high contrast on or off, so the switch is read again from the settings.
    contrast->SetIsOn(AccessSettings::HighContrast(), false);
  };
  // An owned copy, to compare with when the card closes. Stepping all the way round to the same
  // look therefore leaves home as it is.
  const std::string openedWith(Themes::Current().id);
  dialog->onDialogClosed.Subscribe([openedWith, &engine = parent->engine()](Dialog*) {
    if (Themes::Current().id != openedWith) SceneFlow::ShowHome(engine);
  });
  return dialog;
}

std::string NextOwnedLook(const std::string& themeId) {
  const std::vector<std::string> owned = OwnedThemes::All();
  const auto at = std::find(owned.begin(), owned.end(), themeId);
  // With looks A, B and C owned, C leads to A. An id that is not owned also gives the first, and
  // front() needs the list to hold at least one look.
  if (at == owned.end() || at + 1 == owned.end()) return owned.front();
  return *(at + 1);
}

}  // namespace Lumora::SettingsDialog
