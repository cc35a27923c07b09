/*
 * Keeps the stored switches and the running sound in step: each setter writes and then applies,
 * while Apply only pushes what is stored.
 */
#include "screens/sound_setting.h"

#include "engine/sound.h"
#include "storage/pref_access.h"

namespace Lumora::SoundSetting {

bool IsOn() { return ReadPref(PrefCatalog::SoundEnabled); }
bool IsMusicOn() { return ReadPref(PrefCatalog::MusicEnabled); }

void Apply() {
  Sound::SetEnabled(IsOn());
  Sound::SetMusicEnabled(IsMusicOn());
}

void Set(bool on) {
  WritePref(PrefCatalog::SoundEnabled, on);
  Sound::SetEnabled(on);
}

void SetMusic(bool on) {
  WritePref(PrefCatalog::MusicEnabled, on);
  Sound::SetMusicEnabled(on);
}

}  // namespace Lumora::SoundSetting
