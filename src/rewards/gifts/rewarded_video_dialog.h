#pragma once
// The rubies a free-rubies video earned: the amount and a sentence about it. However the
// dialog closes (its button, the close button, the back key, another dialog replacing it,
// the screen going), the amount it shows is credited once; it is journalled as owed when the
// dialog shows, so a run killed meanwhile has it paid at the next start.
#include "ui/dialog.h"

namespace Lumora {

class TextLabel;

class RewardedVideoDialog : public Dialog {
 public:
  static constexpr const char* kClaimButton = "ClaimButton";

  TextLabel* amountText = nullptr;
  TextLabel* messageText = nullptr;  // its authored text holds "{0}" where the amount goes

  // The template of DialogType::RewardedVideo.
  static Dialog* Make(GameObject* parent);

  void SetAmount(int amount);
  void Show() override;
  void Close() override;
  // The claim button: close (which credits), then the dialog's own sound.
  void Claim();

 protected:
  void OnDestroy() override;

 private:
  void Credit();
  int amount_ = 0;
  bool credited_ = false;
  bool shown_ = false;
};

}  // namespace Lumora
