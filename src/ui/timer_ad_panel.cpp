/*
 * Builds the slow-level panel and fills it from the level timer. Make leaves both texts empty, and
 * Show reads the timer each time the panel comes up, so the figures are those of that moment.
 * ContinuePressed sets the timer going and closes the panel.
 */
#include "ui/timer_ad_panel.h"

#include "engine/engine.h"
#include "engine/widgets.h"
#include "ui/dialog_look.h"
#include "ui/palette.h"
#include "ui/text_block.h"
#include "ui/timer_manager.h"
#include "ui/ui_builder.h"

namespace Lumora {

// Leaves out a part that is zero, but never both: (1, 5) gives "1 minute and 5 seconds", (2, 0)
// gives "2 minutes" and (0, 0) gives "0 seconds".
std::string TimerAdPanel::Message(int minute, int second) {
  const auto count = [](int n, const char* unit) { return std::to_string(n) + " " + unit + (n == 1 ? "" : "s"); };
  std::string spent;
  if (minute > 0) spent = count(minute, "minute");
  if (second > 0 || minute <= 0) spent += (spent.empty() ? "" : " and ") + count(second, "second");
  return "You have spent " + spent + " on this level. That is longer than a good player usually takes.";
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
  // Without a timer the panel still shows, with its texts left as they were.
  if (TimerManager* timer = TimerManager::GetInstance()) {
    if (TimerText) TimerText->text = timer->Text();
    if (MessageText) MessageText->SetText(Message(timer->GetMinute(), timer->GetSecond()));
  }
  Dialog::Show();
}

void TimerAdPanel::ContinuePressed() {
  // Resuming only sets a flag, so the second resume from TimerManager's close handler changes
  // nothing.
  if (TimerManager* timer = TimerManager::GetInstance()) timer->ResumeTimer();
  PlayButton();
  Close();
}

}  // namespace Lumora
