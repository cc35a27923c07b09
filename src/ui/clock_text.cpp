/*
 * Runs the countdown in a coroutine that rewrites the label once a second, then completes with the
 * final text and the callback; UpdateTimeClockText refreshes the label once without starting it.
 */
#include "ui/clock_text.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/widgets.h"
#include "storage/cutils_prefs.h"
#include "ui/countdown_format.h"

namespace Lumora {

void ClockText::Awake() { label_ = gameObject().GetComponent<TextLabel>(); }

bool ClockText::Available() const { return CUtils::IsActionAvailable(action, duration, availableFirstTime); }

void ClockText::ComputeRemaining() {
  // The elapsed time loses its fraction, so the remainder rounds up: duration 60 with 12.7 elapsed
  // leaves 48.
  remainingTime = duration - static_cast<int>(std::trunc(CUtils::GetCurrentTime() - CUtils::GetActionTime(action)));
}

std::string ClockText::Text() const { return CountdownFormat::HoursMinutesSeconds(remainingTime); }

void ClockText::ShowClockText() {
  if (Available()) {
    Complete();
    return;
  }
  ComputeRemaining();
  StartCoroutine(CountDown());
}

Coroutine ClockText::CountDown() {
  while (remainingTime >= 1) {
    if (label_) label_->text = Text();
    co_await WaitSeconds{1};
    remainingTime -= 1;
  }
  Complete();
}

void ClockText::Complete() {
  // The label is optional; the callback runs without one.
  if (label_) label_->text = contentWhenComplete;
  if (onClockComplete) onClockComplete();
}

void ClockText::UpdateTimeClockText() {
  if (Available()) return;
  ComputeRemaining();
  if (label_) label_->text = Text();
}

}  // namespace Lumora
