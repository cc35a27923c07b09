#pragma once
// Home's settings card: the sound and music switches, the accessibility choices (speech, less
// motion, high contrast, text size) and the look (one of those the player owns), stored with the
// saved data. (The game's information, with its links, has a panel of its own.)
#include <string>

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
inline constexpr const char* kLookButton = "LookButton";
// The owned look after `themeId`, wrapping round (the look button steps through them).
std::string NextOwnedLook(const std::string& themeId);
// The template of the Settings slot.
Dialog* Make(GameObject* parent);
}  // namespace SettingsDialog

}  // namespace Lumora
