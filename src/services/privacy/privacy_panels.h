#pragma once
// The first screen's two question panels and their privacy manager: the consent panel (what
// the game stores and where it goes, the policy link, Accept) and the age panel (a slider in
// whole years, the age and its category, OK once the slider has moved). Both start hidden;
// the manager shows the one that is needed.
namespace Lumora {
class GameObject;
class PrivacyPolicyManager;
namespace PrivacyPanels {
inline constexpr const char* kConsentPanelName = "PrivacyPolicyPanel";
inline constexpr const char* kAgePanelName = "AgeScreen";
PrivacyPolicyManager* Build(GameObject* canvas);
}  // namespace PrivacyPanels
}  // namespace Lumora
