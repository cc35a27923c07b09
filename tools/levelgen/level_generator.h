#pragma once
// Builds every shipped level from the word lists: a wheel word per level (never the same
// letters twice), answers of the city's difficulty that fit the game's board, and every
// further word the wheel spells as a bonus word.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/game_level.h"
#include "tools/levelgen/blocklist.h"
#include "tools/levelgen/level_catalogue.h"
#include "tools/levelgen/word_lists.h"

namespace Lumora::LevelGen {

struct GeneratedLevel {
  LevelPosition position;
  GameLevel level;
};

// Called after each level with the number done so far and the total.
using GenerationProgress = std::function<void(const LevelPosition& position, int done, int total)>;

// Nothing, with the reason in error, when a level cannot be filled from these lists.
std::optional<std::vector<GeneratedLevel>> GenerateLevels(const WordLists& words, const GenerationProgress& progress,
                                                           std::string& error);

// Writes the levels below levelsDir and removes level files there that are not among
// them; false with the reason in error when a file cannot be written.
bool WriteLevels(const std::filesystem::path& levelsDir, const std::vector<GeneratedLevel>& levels,
                 std::string& error);

// Loads the lists and blocklist, generates and writes: the whole `levels generate` run.
bool GenerateLevelFiles(const std::filesystem::path& dictDir, const std::filesystem::path& blocklistDir,
                        const std::filesystem::path& levelsDir, const GenerationProgress& progress,
                        std::string& error);

}  // namespace Lumora::LevelGen
