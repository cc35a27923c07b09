#include "screens/sound_setting.h"

#include "engine/sound.h"
#include "storage/pref_access.h"

namespace Lumora::SoundSetting {

bool IsOn() { return ReadPref(PrefCatalog::SoundEnabled); }

void Apply() { Sound::SetEnabled(IsOn()); }

void Set(bool on) {
  WritePref(PrefCatalog::SoundEnabled, on);
  Apply();
}

}  // namespace Lumora::SoundSetting
