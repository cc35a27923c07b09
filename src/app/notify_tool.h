#pragma once
// `lumora notify`: the desktop notifications' own commands. `--deliver ID` shows one notice
// (what a user timer runs), `--deliver-due` shows every notice whose time has come (for a
// cron line where there is no user systemd), `--list` shows what is scheduled.
#include <string>
#include <vector>

#include "config/settings.h"

namespace Lumora {

int RunNotifyTool(const std::vector<std::string>& args, const Settings& settings, const std::string& executable);

}  // namespace Lumora
