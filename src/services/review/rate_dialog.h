#pragma once
// The game's own "rate us" question (dialog type RateGame): Yes opens the store page and
// counts the game as rated, No just closes; a toggle stops the question for good.
#include "ui/yes_no_dialog.h"

namespace Lumora {

class DialogController;

class RateDialog : public YesNoDialog {
 public:
  static constexpr const char* kObjectName = "RateDialog";
  static constexpr const char* kDoNotAskButton = "DoNotAskAgainButton";

  bool _donotaskagain = false;

  // The RateGame template: builds one (not shown) under `parent`.
  static Dialog* Make(GameObject* parent);
  // Puts the template in the controller's RateGame slot (once).
  static void Install(DialogController& controller);

  void OnYesClick() override;
  void OnNoClick() override;
  void DoNotAskAgainPressed();
};

}  // namespace Lumora
