#pragma once
// The level-complete card: stars, what was finished and Next. Closing it, by Next, Enter,
// Space or the back key, travels on once its hide clip has played.
#include <string>

#include "ui/dialog.h"
#include "ui/dialog_controller.h"

namespace Lumora {

class WinDialog : public Dialog {
 public:
  static constexpr const char* kNextButtonName = "NextButton";
  static constexpr const char* kTitleText = "Level complete!";
  TextLabel* detail = nullptr;

  // The template of the Win slot.
  static Dialog* Make(GameObject* parent);
  void OnNextClick();

 protected:
  void Update() override;
};

}  // namespace Lumora
