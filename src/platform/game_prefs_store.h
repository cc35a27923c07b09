#pragma once
// Opening the saved preferences of a data dir for this process.
#include <optional>
#include <string>

#include "platform/settings.h"

namespace Lumora {

// Creates settings.dataDir if needed, takes its lock for the rest of the process, opens
// prefs.db and installs it as PrefsStore::Current(). Returns a one-line message instead
// when another process holds the data dir or the store cannot be opened; nothing is
// written in that case.
std::optional<std::string> OpenGameStore(const Settings& settings);

}  // namespace Lumora
