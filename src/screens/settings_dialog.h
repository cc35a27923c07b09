#pragma once
// Home's settings card: the sound switch (stored), and the game's information: its version
// and a place where the links (privacy policy, rate us) go.
namespace Lumora {

class Dialog;
class GameObject;

namespace SettingsDialog {
inline constexpr const char* kObjectName = "SettingsDialog";
inline constexpr const char* kSoundToggle = "SoundToggle";
// Where the information links are put, under the version line.
inline constexpr const char* kInformationPlace = "InformationPlace";
// The template of the Settings slot.
Dialog* Make(GameObject* parent);
}  // namespace SettingsDialog

}  // namespace Lumora
