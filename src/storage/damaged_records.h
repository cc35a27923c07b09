#pragma once
// Encrypted records that could not be read back this run (damaged on disk: their defaults
// were used, or their values put back from the last good copy), so the player is told
// rather than finding a balance or a counter silently reset or set back.
#include <string>
#include <string_view>
#include <vector>

#include "engine/action.h"

namespace Lumora {

class DamagedRecords {
 public:
  // Notes a record read as its default because it could not be read; raises Found once per key.
  static void Note(std::string_view key);
  static const std::vector<std::string>& Keys();
  // Notes a record whose damaged value was put back from the last good copy; raises Found.
  static void NoteRestored(std::string_view key);
  static const std::vector<std::string>& RestoredKeys();
  // The line for the player ("Saved data was damaged: ..."), empty while nothing was found.
  static std::string Report();
  // Raised with Report() each time a damaged record is first found.
  static Action<const std::string&>& Found();
  // A fresh process's state (tests).
  static void Reset();

  DamagedRecords() = delete;
};

}  // namespace Lumora
