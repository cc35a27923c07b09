#pragma once
// A label that counts seconds up, or down to zero and then calls its completion, one
// step a second.
#include <functional>
#include <string>

#include "engine/component.h"

namespace Lumora {

class TextLabel;

class TimerText : public Component {
 public:
  bool countUp = true;
  bool runOnStart = false;
  int timeValue = 0;  // seconds
  bool showHour = false;
  bool showMinute = true;
  bool showSecond = true;
  std::function<void()> onCountDownComplete;
  bool isRunning = false;

  void Run();
  void Stop() { isRunning = false; }
  void SetTime(int value);
  void AddTime(int value);
  std::string Text() const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ShowText();
  Coroutine Tick(unsigned run);
  TextLabel* label_ = nullptr;
  unsigned run_ = 0;  // a Stop and a new Run within one second must not leave two tickers
};

}  // namespace Lumora
