/*
 * Runs the economy model for both sample players and prints their tables to stdout; an argument
 * prints the usage to stderr instead.
 */
#include "tools/economy_tool.h"

#include <cstdio>

#include "tools/economy_model.h"

namespace Lumora {

int RunEconomyTool(const std::vector<std::string>& args, const Settings& settings) {
  if (!args.empty()) {
    std::fprintf(stderr, "usage: lumora economy\n  prints the economy model's table per city\n");
    return args.front() == "--help" ? 0 : 2;
  }
  // Set before the model runs, because RunEconomy takes no content folder of its own.
  Settings::Current().contentDir = settings.contentDir;
  for (const EconomyPlayer& player : {PlayerWithoutVideos(), PlayerWithVideos()}) {
    std::fputs(EconomyTable(RunEconomy(player)).c_str(), stdout);
    std::fputs("\n", stdout);
  }
  return 0;
}

}  // namespace Lumora
