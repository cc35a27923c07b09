#pragma once
// The player's sound switch, kept with the saved data.
namespace Lumora::SoundSetting {
// Applies the stored switch to the game's sound.
void Apply();
// Flips it, stores it and applies it; returns the new state.
bool Toggle();
bool IsOn();
}  // namespace Lumora::SoundSetting
