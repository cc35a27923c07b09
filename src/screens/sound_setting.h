#pragma once
// The player's sound switch, kept with the saved data.
namespace Lumora::SoundSetting {
// Applies the stored switch to the game's sound.
void Apply();
// Stores the switch and applies it.
void Set(bool on);
bool IsOn();
}  // namespace Lumora::SoundSetting
