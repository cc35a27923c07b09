#include "screens/sound_setting.h"

#include "engine/sound.h"
#include "storage/pref_access.h"

namespace Lumora::SoundSetting {

bool IsOn() { return ReadPref(PrefCatalog::SoundEnabled); }

void Apply() { Sound::SetEnabled(IsOn()); }

bool Toggle() {
  const bool on = !IsOn();
  WritePref(PrefCatalog::SoundEnabled, on);
  Apply();
  return on;
}

}  // namespace Lumora::SoundSetting
