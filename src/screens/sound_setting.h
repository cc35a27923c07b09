#pragma once
// The player's sound and music switches, kept with the saved data.
namespace Lumora::SoundSetting {
// Applies the stored switches to the game's sound and music.
void Apply();
// Stores the switch and applies it.
void Set(bool on);
bool IsOn();
void SetMusic(bool on);
bool IsMusicOn();
}  // namespace Lumora::SoundSetting
