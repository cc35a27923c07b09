#pragma once
// `lumora levels ...`: generate, check and lay out the shipped levels.
#include <string>
#include <vector>

#include "config/settings.h"

namespace Lumora {
// args are the words after "levels"; returns the process exit code.
int RunLevelsTool(const std::vector<std::string>& args, const Settings& settings);
}  // namespace Lumora
