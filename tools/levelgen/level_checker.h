#pragma once
// Validates level content: every expected level file present and no others, each one
// well formed, spelled from its wheel, free of blocked words, of its city's difficulty,
// with a wheel no other level uses, and readable on the game's board.
#include <filesystem>
#include <string>
#include <vector>

#include "tools/levelgen/blocklist.h"
#include "tools/levelgen/level_catalogue.h"

namespace Lumora::LevelGen {

struct CheckReport {
  int levelsChecked = 0;
  // "World_0/SubWorld_0/Level_3: <rule>: <detail>", in level order.
  std::vector<std::string> problems;
  bool Passed() const { return problems.empty(); }
};

CheckReport CheckLevels(const std::filesystem::path& levelsDir, const std::vector<LevelPosition>& expected,
                        const Blocklist& blocklist);

}  // namespace Lumora::LevelGen
