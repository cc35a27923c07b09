#pragma once
// The player's accessibility choices, kept with the saved data: speech, less motion, high
// contrast and the text size. Read once and kept here, since the game asks for them every frame.
namespace Lumora::AccessSettings {

inline constexpr int kTextSizes[] = {100, 125, 150};  // percent

// Reads the stored choices and applies them (motion, text size) to the engine.
void Load();
// Forgets what was read (a test's fresh store).
void Reset();

bool SpeechOn();
void SetSpeech(bool on);

// Less motion: stored when the player chose; until then, what the desktop or the browser asks for.
bool ReduceMotion();
void SetReduceMotion(bool on);

bool HighContrast();
void SetHighContrast(bool on);

// 100, 125 or 150.
int TextSizePercent();
void SetTextSizePercent(int percent);
// The next size after `percent`, wrapping round (the setting's button steps through them).
int NextTextSize(int percent);

}  // namespace Lumora::AccessSettings
