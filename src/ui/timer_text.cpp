#include "ui/timer_text.h"

#include "engine/game_object.h"
#include "engine/widgets.h"
#include "ui/countdown_format.h"

namespace Lumora {

void TimerText::Awake() { label_ = gameObject().GetComponent<TextLabel>(); }

void TimerText::Start() {
  ShowText();
  if (runOnStart) Run();
}

std::string TimerText::Text() const {
  if (showHour && showMinute)
    return showSecond ? CountdownFormat::HoursMinutesSeconds(timeValue) : CountdownFormat::HoursMinutes(timeValue);
  return CountdownFormat::MinutesSeconds(timeValue);
}

void TimerText::ShowText() {
  if (label_) label_->text = Text();
}

void TimerText::Run() {
  if (isRunning) return;
  isRunning = true;
  StartCoroutine(Tick(++run_));
}

Coroutine TimerText::Tick(unsigned run) {
  while (isRunning && run == run_) {
    ShowText();
    co_await WaitSeconds{1};
    // A newer ticker (stopped and run again within the second) has taken over: this one goes
    // without a step. Stopped alone, the step that was pending is still taken, then the loop ends.
    if (run != run_) break;
    if (countUp) {
      timeValue += 1;
    } else if (timeValue == 0) {
      if (onCountDownComplete) onCountDownComplete();
      Stop();
    } else {
      timeValue -= 1;
    }
  }
}

void TimerText::SetTime(int value) {
  timeValue = value;
  ShowText();
}

void TimerText::AddTime(int value) {
  timeValue += value;
  ShowText();
}

}  // namespace Lumora
