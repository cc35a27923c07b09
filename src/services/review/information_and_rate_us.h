#pragma once
// The information panel of the home screen: the installed version, the privacy policy, the
// store page, and a way to try the review prompt.
#include "ui/dialog.h"

namespace Lumora {

class DialogController;
class TextLabel;

class InformationAndRateUs : public Dialog {
 public:
  static constexpr const char* kObjectName = "InformationPanel";
  static constexpr const char* kPrivacyButton = "PrivacyPolicyButton";
  static constexpr const char* kRateUsButton = "RateUsButton";
  static constexpr const char* kReviewButton = "ReviewTestButton";

  TextLabel* VersionText = nullptr;

  // Builds it (not shown) under the controller's layer.
  static InformationAndRateUs* Make(DialogController& controller);

  void PrivacyPolicyPressed();
  void RateUsPressed();
  void CallIARForTest();

 protected:
  void Start() override;
};

}  // namespace Lumora
