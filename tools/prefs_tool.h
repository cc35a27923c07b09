#pragma once
// `lumora prefs ...`: inspect and edit the saved preferences of a data dir.
#include <string>
#include <vector>

#include "platform/settings.h"

namespace Lumora {
// args are the words after "prefs"; returns the process exit code.
int RunPrefsTool(const std::vector<std::string>& args, const Settings& settings);
}
