/*
 * Records the answers to the consent and age questions in the preferences and then continues
 * through loadMain. Accepting the policy also answers the age question, with kAcceptedAge, so the
 * age panel comes up when consent is stored without an age. Both routes end in AgeOkayPressed,
 * which acts once for each manager.
 */
#include "services/privacy/privacy_policy_manager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/external_pages.h"
#include "engine/game_object.h"
#include "engine/widgets.h"
#include "services/ads/ad_controller.h"
#include "services/analytics/analytics_events.h"
#include "storage/const.h"
#include "storage/game_state.h"
#include "storage/pref_access.h"

namespace Lumora {

bool PrivacyPolicyManager::Answered() {
  return ReadPref(PrefCatalog::PrivacyPolicyAccepted) != 0 && ReadPref(PrefCatalog::UsersAgeEntered) != 0;
}

void PrivacyPolicyManager::Start() {
  if (ReadPref(PrefCatalog::PrivacyPolicyAccepted) == 0) {
    if (PrivacyPolicyPanel) PrivacyPolicyPanel->SetActive(true);
  } else if (ReadPref(PrefCatalog::UsersAgeEntered) == 0) {
    if (AgeScreen) AgeScreen->SetActive(true);
  }
}

void PrivacyPolicyManager::PrivacyPolicyClicked() { ExternalPages::OpenPrivacyPolicy(); }

void PrivacyPolicyManager::AcceptPressed() {
  // Only the position the next game opens at; the frontier (what is unlocked) stays as it is.
  GameState::currentWorld = 0;
  GameState::currentSubWorld = 0;
  GameState::currentLevel = 0;
  GameState::currentSubWorldName = std::string(Const::SubworldName(0, 0));
  WritePref(PrefCatalog::PrivacyPolicyAccepted, 1);
  // The age must be set first, because AgeOkayPressed reads it back through SliderAge. At 30 it is
  // above kChildAge, so this route does not mark a child.
  SetSliderAge(kAcceptedAge);
  AgeOkayPressed();
}

int PrivacyPolicyManager::SliderAge() const {
  if (!AgeSlider) return age_;  // no slider on screen: the age last set
  // Rounds to the nearest year: with a range of 4 to 60, a value of 0.5 gives 4 + 28 = 32.
  return ageMin +
         static_cast<int>(std::lround(std::clamp(AgeSlider->value, 0.f, 1.f) * static_cast<float>(ageMax - ageMin)));
}

void PrivacyPolicyManager::SetSliderAge(int age) {
  // An age outside the range moves to its nearer end. The test below also keeps an empty range
  // from dividing by zero.
  age_ = std::clamp(age, ageMin, ageMax);
  if (AgeSlider && ageMax > ageMin)
    AgeSlider->value = static_cast<float>(age_ - ageMin) / static_cast<float>(ageMax - ageMin);
}

const char* PrivacyPolicyManager::CategoryOf(int age) {
  if (age < 13) return "Child";
  if (age <= 19) return "Teen";
  return "Adult";
}

void PrivacyPolicyManager::SliderValueChanged() {
  const int age = SliderAge();
  // The top of the range stands for that age and above, so 60 reads "60+".
  if (AgeText) AgeText->text = std::to_string(age) + (age == ageMax ? "+" : "");
  if (AgeCategorieType) AgeCategorieType->text = CategoryOf(age);
  if (AgeOkayButton) AgeOkayButton->SetActive(true);
}

void PrivacyPolicyManager::AgeOkayPressed() {
  // A quick second tap lands while the screen fades: the answer is given once.
  if (confirmed_) return;
  confirmed_ = true;
  WritePref(PrefCatalog::UsersAgeEntered, 1);
  if (SliderAge() <= kChildAge) {
    AdController::Is13belowUser = true;
    WritePref(PrefCatalog::IsUserThirteenBelow, 1);
    AnalyticsEvents::Below13User();
  }
  // Comes last, so the answers are written before the screen changes.
  if (loadMain) loadMain();
}

}  // namespace Lumora
