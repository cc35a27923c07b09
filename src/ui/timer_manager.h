#pragma once
// The level timer of the game screen ("mm:ss"). It stands still while a dialog is up; the
// slow-level period (RemoteConfigValues::DisplayTimerPanelAfterSeconds) counts on regardless,
// and when it is over, with no dialog up and the screen untouched for a second, the timer
// stops and the slow-level panel comes.
#include <string>

#include "engine/component.h"
#include "ui/dialog_controller.h"

namespace Lumora {

class TextLabel;

class TimerManager : public Component {
 public:
  static TimerManager* Instance;
  // The registered instance, else the first one on the screen (null without one).
  static TimerManager* GetInstance();

  TextLabel* TimerText = nullptr;
  // Builds the slow-level panel (a TimerAdPanel) each time it comes.
  DialogController::Template TimerAdPanel;
  bool _timerRunning = false;
  // Seconds within the current minute and towards the panel. Kept in double: ten minutes of
  // 1/60 s frames summed in float drift by hundredths of a second.
  double _totalTime = 0;
  int _minute = 0;
  double _adPanelTimer = 0;
  double _lastTouchTime = 0;  // seconds since the screen was last touched

  void StartTimer() { _timerRunning = true; }
  void StopTimer() { _timerRunning = false; }
  void ResumeTimer() { _timerRunning = true; }
  void ResetTime();
  int GetMinute() const { return _minute; }
  int GetSecond() const;
  // The whole time on the clock, and the clock set to a time already spent (a kept level
  // entered again): it goes on from there.
  int ElapsedSeconds() const { return _minute * 60 + GetSecond(); }
  void ResumeFrom(int seconds);
  void TimerLimitCrossed();
  // "mm:ss" of the time so far.
  std::string Text() const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
};

}  // namespace Lumora
