/*
 * Keeps the level's time and decides when the slow-level panel comes. Update advances three
 * counters by the frame time: the level time, the panel period and the time since the last touch.
 * When the period is up, TimerLimitCrossed stops the clock and shows the panel, whose closing sets
 * the clock going again. Minutes and seconds are kept apart, with _totalTime holding only the
 * seconds of the current minute.
 */
#include "ui/timer_manager.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/frame_clock.h"
#include "engine/instance_slot.h"
#include "engine/widgets.h"
#include "storage/remote_config_values.h"
#include "ui/dialog.h"
#include "ui/timer_ad_panel.h"

namespace Lumora {
namespace {
// Whole seconds, forgiving the float frame deltas' shortfall.
int WholeSeconds(double seconds) { return static_cast<int>(seconds + FrameClock::kTimeEpsilon); }

bool DialogShowing() { return DialogController::instance && DialogController::instance->IsDialogShowing(); }
}  // namespace

TimerManager* TimerManager::Instance = nullptr;

// The search covers callers that come before Awake has registered the timer; its result is not
// stored in Instance.
TimerManager* TimerManager::GetInstance() {
  if (Instance) return Instance;
  return Engine::HasCurrent() ? Engine::Current().FindFirst<TimerManager>() : nullptr;
}

void TimerManager::Awake() { Instance = this; }

void TimerManager::OnDestroy() { ForgetInstance(Instance, this); }

void TimerManager::Start() {
  if (TimerText) TimerText->SetEnabled(true);
  _timerRunning = true;
}

void TimerManager::ResetTime() {
  _totalTime = 0;
  _minute = 0;
}

// Splits the time as the clock keeps it: 125 becomes minute 2 and second 5, and a negative time
// counts as 0. The panel period is left as it is.
void TimerManager::ResumeFrom(int seconds) {
  seconds = std::max(seconds, 0);
  _minute = seconds / 60;
  _totalTime = seconds % 60;
  if (TimerText) TimerText->text = Text();
}

int TimerManager::GetSecond() const { return WholeSeconds(_totalTime); }

std::string TimerManager::Text() const {
  const int seconds = GetSecond();
  return (_minute <= 9 ? "0" : "") + std::to_string(_minute) + (seconds > 9 ? ":" : ":0") + std::to_string(seconds);
}

void TimerManager::Update() {
  const Input& input = engine().input();
  const double frame = engine().clock().deltaTime();
  if (input.PointerHeld() || input.PointerPressed() || input.PointerReleased()) _lastTouchTime = 0;
  _lastTouchTime += frame;
  // Read once, so the level time and the panel check below act on the same answer within a frame.
  const bool dialogShowing = DialogShowing();
  if (_timerRunning && !dialogShowing) {
    _totalTime += frame;
    // Tested through WholeSeconds, as the display is, so a sum just short of 60 turns the minute
    // over instead of showing ":60".
    if (WholeSeconds(_totalTime) >= 60) {
      _totalTime = 0;
      _minute += 1;
    }
  }
  if (TimerText) TimerText->text = Text();
  if (_timerRunning) {
    _adPanelTimer += frame;  // also while a dialog is up
    // A period that ends during a dialog or a touch is not lost: the counter stays past the limit,
    // and the panel comes on the first frame that allows it.
    if (WholeSeconds(_adPanelTimer) >= RemoteConfigValues::DisplayTimerPanelAfterSeconds && _lastTouchTime > 1 &&
        !dialogShowing) {
      _adPanelTimer = 0;
      TimerLimitCrossed();
    }
  }
}

void TimerManager::TimerLimitCrossed() {
  _timerRunning = false;
  DialogController* dialogs = DialogController::instance;
  if (!TimerAdPanel || !dialogs) return;
  Dialog* panel = TimerAdPanel(&dialogs->gameObject());
  if (!panel) return;
  // However the panel goes (its button or the back key), the level timer goes on.
  panel->onDialogClosed.Subscribe([](Dialog*) {
    // The timer is looked up at closing time instead of captured, since this one may be gone by
    // then.
    if (TimerManager* timer = GetInstance()) timer->ResumeTimer();
  });
  dialogs->ShowDialog(panel, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
}

}  // namespace Lumora
