#pragma once
// `lumora notify`: the desktop notifications' own commands. `--deliver ID` shows one notice
// (what a user timer runs), `--deliver-due` shows every notice whose time has come (for a
// cron line where there is no user systemd), `--list` shows what is scheduled.
#include <optional>
#include <string>
#include <vector>

#include "config/settings.h"

namespace Lumora {

// `now`: the local time given with --now, which moves the schedule's clock as it moves the game's.
int RunNotifyTool(const std::vector<std::string>& args, const Settings& settings, const std::string& executable,
                  std::optional<double> now = std::nullopt);

}  // namespace Lumora
