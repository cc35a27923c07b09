#pragma once
// Opening the saved preferences of a data dir for this process.
#include <memory>
#include <optional>
#include <string>

#include "engine/prefs_store.h"
#include "platform/settings.h"

namespace Lumora {

// Creates settings.dataDir if needed, takes its lock for the rest of the process and opens
// prefs.db into `store` (the caller puts it in its service context). Returns a one-line
// message instead when another process holds the data dir or the store cannot be opened;
// nothing is written in that case.
std::optional<std::string> OpenGameStore(const Settings& settings, std::unique_ptr<PrefsStore>& store);

}  // namespace Lumora
