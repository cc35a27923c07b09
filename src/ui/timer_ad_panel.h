#pragma once
// The slow-level panel: how long this level has taken, and a button to go on.
#include <string>

#include "ui/dialog.h"

namespace Lumora {

class TextBlock;

class TimerAdPanel : public Dialog {
 public:
  static constexpr const char* kContinueButton = "ContinueButton";
  TextLabel* TimerText = nullptr;
  TextBlock* MessageText = nullptr;

  // The message for a level that has taken `minute` minutes and `second` seconds.
  static std::string Message(int minute, int second);
  // The panel in the game's dialog look, under `parent`.
  static Dialog* Make(GameObject* parent);

  void Show() override;
  void ContinuePressed();
};

}  // namespace Lumora
