#include "ui/timer_ad_panel.h"

#include "engine/engine.h"
#include "engine/widgets.h"
#include "ui/dialog_look.h"
#include "ui/palette.h"
#include "ui/text_block.h"
#include "ui/timer_manager.h"
#include "ui/ui_builder.h"

namespace Lumora {

std::string TimerAdPanel::Message(int minute, int second) {
  const std::string ending =
      second > 1 ? " seconds for this level. This is higher than the time a good player should take for this level."
                 : " second for this level. This is higher than the time a good player should take for this level.";
  if (minute <= 0) return "You have spend " + std::to_string(second) + ending;
  if (minute == 1) return "You have spend " + std::to_string(1) + " minute " + std::to_string(second) + ending;
  return "You have spend " + std::to_string(minute) + " minutes " + std::to_string(second) + ending;
}

Dialog* TimerAdPanel::Make(GameObject* parent) {
  GameObject* root = parent->engine().CreateObject("TimerAdPanel", parent);
  root->SetActive(false);
  auto* panel = root->AddComponent<TimerAdPanel>();
  constexpr Vec2 kCard{380, 360};
  GameObject* card = DialogLook::MakeWindow(root, *panel, kCard, "Taking your time");
  panel->TimerText = UiBuilder::MakeLabel(card, "TimerText", "", {0, 78}, {200, 56}, 46, Palette::kOrangeDeep);
  panel->MessageText = DialogLook::MakeParagraph(card, "MessageText", "", {0, -2}, 18);
  DialogLook::MakeButton(card, kContinueButton, "CONTINUE", {0, -122}, Palette::kOrange,
                         [panel] { panel->ContinuePressed(); }, {220, 60});
  return panel;
}

void TimerAdPanel::Show() {
  if (TimerManager* timer = TimerManager::GetInstance()) {
    if (TimerText) TimerText->text = timer->Text();
    if (MessageText) MessageText->SetText(Message(timer->GetMinute(), timer->GetSecond()));
  }
  Dialog::Show();
}

void TimerAdPanel::ContinuePressed() {
  if (TimerManager* timer = TimerManager::GetInstance()) timer->ResumeTimer();
  PlayButton();
  Close();
}

}  // namespace Lumora
