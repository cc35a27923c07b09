#pragma once
// Validates level content: every expected level file present and no others, each one
// well formed, spelled from its wheel, with no never-accepted word in any field and no
// never-an-answer word among its answers, near its point of the difficulty curve, with a
// wheel no other level uses, and readable on the game's board. Given the word sources it
// also refuses answers rarer than the curve allows and measures every level; given the
// shipped definitions it refuses an answer the board could not explain.
#include <filesystem>
#include <string>
#include <vector>

#include "content/daily_catalogue.h"
#include "content/word_definitions.h"
#include "tools/levelgen/blocklist.h"
#include "tools/levelgen/level_catalogue.h"
#include "tools/levelgen/level_measures.h"
#include "tools/levelgen/word_sources.h"

namespace Lumora::LevelGen {

struct CheckReport {
  int levelsChecked = 0;
  int dailyChecked = 0;
  // "World_0/SubWorld_0/Level_3: <rule>: <detail>", in level order.
  std::vector<std::string> problems;
  // One per level read, in level order; only when the check had the word sources.
  std::vector<LevelMeasures> measures;
  bool Passed() const { return problems.empty(); }
};

// One level file to check: its name in messages, the point of the difficulty curve it was
// made at, and whether it counts in the journey's measures.
struct LevelFileToCheck {
  std::string name;
  std::filesystem::path file;
  LevelPosition curve;
  bool daily = false;
};

// The journey's level files at these positions below a levels folder.
std::vector<LevelFileToCheck> JourneyFiles(const std::filesystem::path& levelsDir,
                                           const std::vector<LevelPosition>& positions);
// The daily puzzles a catalogue lists, in a content folder.
std::vector<LevelFileToCheck> DailyFiles(const std::filesystem::path& contentDir, const DailyCatalogue& catalogue);

// Checks these files by every rule (no wheel used twice among them all) and reports any
// other file in the folders as unexpected.
CheckReport CheckLevelFiles(const std::vector<std::filesystem::path>& folders,
                            const std::vector<LevelFileToCheck>& files, const Blocklist& blocklist,
                            const WordSources* sources = nullptr, const WordDefinitions* definitions = nullptr);

// Without sources only the blocklist judges words (no rarity rule, no measures); without
// definitions no answer is asked for its meaning.
CheckReport CheckLevels(const std::filesystem::path& levelsDir, const std::vector<LevelPosition>& expected,
                        const Blocklist& blocklist, const WordSources* sources = nullptr,
                        const WordDefinitions* definitions = nullptr);

}  // namespace Lumora::LevelGen
