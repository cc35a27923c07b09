#pragma once
// `lumora prefs ...`: inspect and edit the saved preferences of a data dir.
#include <optional>
#include <string>
#include <vector>

#include "config/settings.h"

namespace Lumora {
// args are the words after "prefs"; returns the process exit code.
int RunPrefsTool(const std::vector<std::string>& args, const Settings& settings);
// What `lumora prefs get KEY` prints (without the newline), read through the current
// service context's store; nullopt and the tool's message in `error` when it would fail.
std::optional<std::string> ReadPrefText(const std::string& key, std::string& error);
}  // namespace Lumora
