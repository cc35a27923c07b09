/*
 * Turns a control into a spoken phrase and says it when the focus ring reaches it or its value
 * moves. Describe reads the control's Toggle or Slider afresh on each call, so the phrase gives
 * the state at that moment. Install connects this to the two FocusRing events.
 */
#include "ui/access/spoken_focus.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/widgets.h"
#include "ui/access/narrator.h"
#include "ui/access/screen_controls.h"
#include "ui/access/spoken_name.h"
#include "ui/access/spoken_text.h"
#include "ui/focus_ring.h"
#include "ui/toggle.h"

namespace Lumora::SpokenFocus {

std::string Describe(const GameObject& control) {
  SpokenText::ControlState state;
  if (const Toggle* toggle = control.GetComponent<Toggle>()) {
    state.role = SpokenText::Role::Switch;
    state.on = toggle->isOn();
  } else if (const Slider* slider = control.GetComponent<Slider>()) {
    state.role = SpokenText::Role::Slider;
    // Rounded, not cut off: 0.996 reads as 100 percent.
    state.percent = static_cast<int>(std::lround(slider->value * 100));
    if (const SpokenName* spoken = control.GetComponent<SpokenName>(); spoken && spoken->value)
      state.value = spoken->value();
  }
  return SpokenText::Focused(ScreenControls::NameOf(control), state);
}

void Install() {
  // A second subscription would make every move be said twice.
  static bool installed = false;
  if (installed) return;
  installed = true;
  // Short-lived: a player tabbing on hears where the ring is now, not every stop on the way.
  FocusRing::onFocusChanged.Subscribe([](GameObject* control) {
    // The control can be null, in which case nothing is said.
    if (control && Narrator::IsOn()) Narrator::Say(Describe(*control), Narrator::Urgency::Interrupt);
  });
  FocusRing::onRingedMoved.Subscribe([](GameObject* control) {
    if (control) SayState(*control);
  });
}

void SayState(const GameObject& control) {
  if (Narrator::IsOn()) Narrator::Say(Describe(control), Narrator::Urgency::Interrupt);
}

}  // namespace Lumora::SpokenFocus
