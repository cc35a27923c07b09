#pragma once
// Home's settings card: the sound and music switches and the accessibility choices (speech,
// less motion, high contrast, text size), stored with the saved data. (The game's information,
// with its links, has a panel of its own.)
namespace Lumora {

class Dialog;
class GameObject;

namespace SettingsDialog {
inline constexpr const char* kObjectName = "SettingsDialog";
inline constexpr const char* kSoundToggle = "SoundToggle";
inline constexpr const char* kMusicToggle = "MusicToggle";
inline constexpr const char* kSpeechToggle = "SpeechToggle";
inline constexpr const char* kReduceMotionToggle = "LessMotionToggle";
inline constexpr const char* kHighContrastToggle = "HighContrastToggle";
inline constexpr const char* kTextSizeButton = "TextSizeButton";
// The template of the Settings slot.
Dialog* Make(GameObject* parent);
}  // namespace SettingsDialog

}  // namespace Lumora
