#pragma once
// A countdown to when an action (by its stored time) is available again, shown as
// "hh:mm:ss" on the label of its object, and a text and a call when it is.
#include <functional>
#include <string>

#include "engine/component.h"

namespace Lumora {

class TextLabel;

class ClockText : public Component {
 public:
  std::string action;
  int duration = 0;  // seconds between two uses of the action
  std::string contentWhenComplete = "";
  bool availableFirstTime = true;
  std::function<void()> onClockComplete;
  int remainingTime = 0;

  void ShowClockText();
  void UpdateTimeClockText();
  // What the label shows for `remainingTime`.
  std::string Text() const;

 protected:
  void Awake() override;

 private:
  bool Available() const;
  void ComputeRemaining();
  void Complete();
  Coroutine CountDown();
  TextLabel* label_ = nullptr;
};

}  // namespace Lumora
