#pragma once
// `lumora economy`: the economy model's table per city, for a player without videos and one with.
#include <string>
#include <vector>

#include "config/settings.h"

namespace Lumora {
// args are the words after "economy"; returns the process exit code.
int RunEconomyTool(const std::vector<std::string>& args, const Settings& settings);
}  // namespace Lumora
