#pragma once
// Builds every shipped level from the word sources: a wheel word per level (never the same
// letters twice) from the most frequent words of its length, answers along the difficulty
// curve from the most frequent words it spells that fit the game's board, and every further
// real word it spells as a bonus word (all but the never-accepted ones); then the daily
// puzzles by the same rules (daily_plan.h); then the definitions of every word of both.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/daily_catalogue.h"
#include "content/game_level.h"
#include "tools/levelgen/level_catalogue.h"
#include "tools/levelgen/word_sources.h"

namespace Lumora::LevelGen {

struct GeneratedLevel {
  LevelPosition position;
  GameLevel level;
};

// Called after each level with the number done so far and the total.
using GenerationProgress = std::function<void(const LevelPosition& position, int done, int total)>;

// The levels at these positions, made in this order (the shipped ones by default); nothing,
// with the reason in error, when a level cannot be filled from these sources.
std::optional<std::vector<GeneratedLevel>> GenerateLevels(
    const WordSources& words, const GenerationProgress& progress, std::string& error,
    const std::vector<LevelPosition>& positions = ShippedLevelPositions());

struct GeneratedContent {
  std::vector<GeneratedLevel> levels;
  std::vector<GameLevel> daily;  // day 0 (the catalogue's first date) first
};

// The shipped levels, then the daily puzzles of the catalogue, no wheel used twice among
// them all; nothing, with the reason in error, when one cannot be filled.
std::optional<GeneratedContent> GenerateContent(const WordSources& words, const DailyCatalogue& catalogue,
                                                const GenerationProgress& progress, std::string& error);

// Writes the levels below levelsDir and removes level files there that are not among
// them; false with the reason in error when a file cannot be written.
bool WriteLevels(const std::filesystem::path& levelsDir, const std::vector<GeneratedLevel>& levels, std::string& error);

// Writes the daily catalogue and its puzzles into a content folder's daily/ folder (as
// DailyCatalogue reads them) and removes puzzle files there that are not among them.
bool WriteDailyLevels(const std::filesystem::path& dailyDir, const DailyCatalogue& catalogue,
                      const std::vector<GameLevel>& daily, std::string& error);

struct GenerationOutputs {
  std::filesystem::path levelsDir;
  std::filesystem::path definitionsFile;
  std::filesystem::path dailyDir;
};

// Loads the sources, generates and writes the levels, the daily puzzles and their
// definitions: the whole `levels generate` run.
bool GenerateLevelFiles(const WordSourcePaths& sources, const GenerationOutputs& outputs,
                        const GenerationProgress& progress, std::string& error);

}  // namespace Lumora::LevelGen
