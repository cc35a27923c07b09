#pragma once
// The privacy consent and the age question, on the first screen: the consent panel until the
// player accepts the policy, the age panel when consent is stored but no age, then the main
// screen. A confirmed age of 13 or less marks a child, for good: no rewarded videos.
#include <functional>

#include "engine/component.h"

namespace Lumora {

class GameObject;
class Slider;
class TextLabel;

class PrivacyPolicyManager : public Component {
 public:
  static constexpr const char* IsPrivacyAccepted = "privacypolicyaccepted";
  static constexpr const char* IsAgeEntered = "usersageentered";
  static constexpr int kAcceptedAge = 30;
  static constexpr int kChildAge = 13;  // this age and under is a child

  GameObject* PrivacyPolicyPanel = nullptr;
  GameObject* AgeScreen = nullptr;
  GameObject* AgeOkayButton = nullptr;
  Slider* AgeSlider = nullptr;
  TextLabel* AgeText = nullptr;
  TextLabel* AgeCategorieType = nullptr;
  // The slider's range, in whole years.
  int ageMin = 4;
  int ageMax = 60;
  // Loads the main screen (installed by the first screen).
  std::function<void()> loadMain;

  // Both questions are answered already (nothing to ask on this start).
  static bool Answered();

  void PrivacyPolicyClicked();
  void AcceptPressed();
  void SliderValueChanged();
  void AgeOkayPressed();

  // The age the slider stands at, in whole years.
  int SliderAge() const;
  void SetSliderAge(int age);
  static const char* CategoryOf(int age);

 protected:
  void Start() override;

 private:
  int age_ = kAcceptedAge;
  bool confirmed_ = false;  // the age was confirmed: a second tap does nothing
};

}  // namespace Lumora
