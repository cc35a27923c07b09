#pragma once
// Reads of encrypted preferences for game code: an entry that cannot be read back is put
// back from the store's last good copy when that holds it readable; otherwise it is logged
// and read as the default, and left in the store as it is (never rewritten), so a damaged
// value costs the player a default, not a crash or the saved data. Either way the player is told.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/debugger.h"
#include "storage/damaged_records.h"
#include "storage/secure_prefs_error.h"

namespace Lumora {

// Asks the store to put the key's value back from its last good copy.
bool RestorePrefFromGoodCopy(std::string_view key);

template <class T, class Read>
T ReadPrefOrDefault(std::string_view key, T defaultValue, Read&& read) {
  try {
    return read();
  } catch (const SecurePrefsError& error) {
    if (RestorePrefFromGoodCopy(key)) {
      try {
        T restored = read();
        Debugger::Log("Unreadable preference " + std::string(key) + " (" + error.what() +
                      "); restored from the last good copy");
        DamagedRecords::NoteRestored(key);
        return restored;
      } catch (const SecurePrefsError&) {}
    }
    Debugger::Log("Unreadable preference " + std::string(key) + " (" + error.what() + "); using the default");
    DamagedRecords::Note(key);
    return defaultValue;
  }
}

int GuardedGetInt(std::string_view key, int defaultValue = 0);
bool GuardedGetBool(std::string_view key, bool defaultValue = false);
std::int64_t GuardedGetLong(std::string_view key, std::int64_t defaultValue = 0);
float GuardedGetFloat(std::string_view key, float defaultValue = 0.0f);
std::string GuardedGetString(std::string_view key, std::string_view defaultValue = "");
double GuardedGetDouble(std::string_view key, double defaultValue = 0.0);

}  // namespace Lumora
