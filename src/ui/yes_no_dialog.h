#pragma once
// A question with Yes and No; each runs its action (if any), clicks and closes.
#include <functional>

#include "ui/dialog.h"

namespace Lumora {

class YesNoDialog : public Dialog {
 public:
  std::function<void()> onYesClick;
  std::function<void()> onNoClick;

  virtual void OnYesClick();
  virtual void OnNoClick();
};

// "Quit the game?": Yes quits the application.
class QuitGameDialog : public YesNoDialog {
 protected:
  void Start() override;
};

}  // namespace Lumora
