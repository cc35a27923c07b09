/*
 * Builds a switch from a track, a knob and a Button, and keeps its state in isOn_. Clicks and
 * outside callers both change it through SetIsOn, which redraws it. The click handler keeps a
 * fixed order: new state, spoken state, callback, sound.
 */
#include "ui/toggle.h"

#include "engine/engine.h"
#include "engine/sound.h"
#include "engine/widgets.h"
#include "ui/access/spoken_focus.h"
#include "ui/palette.h"
#include "ui/ui_builder.h"

namespace Lumora {
namespace {
constexpr float kKnobInset = 5;
}  // namespace

Toggle* Toggle::Create(GameObject* parent, const std::string& name, Vec2 centre, bool isOn,
                       std::function<void(bool)> onValueChanged) {
  GameObject* root = parent->engine().CreateObject(name, parent);
  root->localPosition = {centre.x, centre.y, 0};
  root->size = kSize;
  auto* toggle = root->AddComponent<Toggle>();
  toggle->track_ =
      UiBuilder::MakePanel(root, name + "Track", {0, 0}, kSize, Palette::kGlow, kSize.y / 2)->GetComponent<Image>();
  toggle->knob_ = UiBuilder::MakeCircle(root, name + "Knob", {0, 0}, kSize.y / 2 - kKnobInset, Palette::kWhite);
  toggle->isOn_ = isOn;
  toggle->onValueChanged = std::move(onValueChanged);
  root->AddComponent<Button>()->onClick = [toggle, root] {
    const bool on = !toggle->isOn();
    // Notification is off here because the handler makes the call itself, after the state is
    // spoken; otherwise the callback would run twice.
    toggle->SetIsOn(on, false);
    // Said before what the switch does, which may rebuild the screen it is on.
    SpokenFocus::SayState(*root);
    // The callback may rebuild the screen, so nothing after it touches toggle or root.
    if (toggle->onValueChanged) toggle->onValueChanged(on);
    Sound::PlayButton();  // after the switch, so turning the sound on is heard
  };
  // isOn_ was set directly above, so SetIsOn has not drawn the first state.
  toggle->Draw();
  return toggle;
}

void Toggle::SetIsOn(bool on, bool notify) {
  if (on == isOn_) return;
  // Stored before the callback, which therefore reads the new value from isOn().
  isOn_ = on;
  Draw();
  if (notify && onValueChanged) onValueChanged(isOn_);
}

void Toggle::Draw() {
  // Half the track less half its height: 42 - 22 = 20, so the knob's centre stands at 20 or -20.
  const float travel = kSize.x / 2 - kSize.y / 2;
  knob_->localPosition.x = isOn_ ? travel : -travel;
  track_->color = isOn_ ? Palette::kOrange : Palette::kInk.WithAlpha(0.35f);
}

}  // namespace Lumora
