#pragma once
// Opening the saved preferences of a data dir for this process.
#include <memory>
#include <optional>
#include <string>

#include "config/settings.h"
#include "engine/prefs_store.h"

namespace Lumora {

// What becomes of a store whose file cannot be opened at all: the game plays on with its
// writes held in memory (and tries the file again at each write); a tool that reads or
// changes saved data must say it cannot rather than show or change an empty store.
enum class UnopenedFile { KeepInMemory, Refuse };

// Creates settings.dataDir if needed, takes its lock for the rest of the process and opens
// prefs.db into `store` (the caller puts it in its service context). Returns a one-line
// message instead when another process holds the data dir or the store cannot be opened
// (or, with Refuse, its file cannot); nothing is written in that case.
std::optional<std::string> OpenGameStore(const Settings& settings, std::unique_ptr<PrefsStore>& store,
                                         UnopenedFile unopened = UnopenedFile::KeepInMemory);

}  // namespace Lumora
