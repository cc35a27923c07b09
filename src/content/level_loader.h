#pragma once
// Finds and reads a level record: <content>/levels/World_w/SubWorld_s/Level_l.json.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>
#include <string_view>

#include "content/game_level.h"

namespace Lumora::Utils {

// The folder of all level files inside a content folder.
std::filesystem::path LevelsDir(const std::filesystem::path& contentDir);

// "World_0/SubWorld_2/Level_7": the resource path of a level, without extension.
std::string LevelResourcePath(int world, int subWorld, int level);

// The level's file below a levels folder (".json" appended).
std::filesystem::path LevelFilePath(const std::filesystem::path& levelsDir, int world, int subWorld, int level);

struct LevelReadResult {
  std::optional<GameLevel> level;
  bool missing = false;  // the file does not exist
  std::string error;     // why there is no level
};

// The largest level file read; bigger ones are refused unread.
inline constexpr std::uintmax_t kMaxLevelFileBytes = std::uintmax_t{1} << 20;

// Reads one level file without logging.
LevelReadResult ReadLevelFile(const std::filesystem::path& file);
// The same for the file's text.
LevelReadResult ParseLevelRecord(std::string_view text);

// Why a level that reads cannot be played to its end (an answer twice, an answer the
// wheel cannot spell), or nullopt.
std::optional<std::string> WhyLevelCannotBeFinished(const GameLevel& level);

// Reads one level file and checks that it can be finished, without logging: what
// LoadLevelFile plays or reports. Safe on any thread.
LevelReadResult ReadCheckedLevelFile(const std::filesystem::path& file);

// Reads one level file for play (taking the read PrepareLevelFile did ahead when it is for
// this file). Missing, unreadable, malformed, incomplete, answer-less
// or unfinishable files give nothing and one log line naming the file and the reason.
std::optional<GameLevel> LoadLevelFile(const std::filesystem::path& file);
// That line for the last level that could not be loaded ("" after one that could).
const std::string& LastLoadProblem();

// The level of the running game's content folder.
std::optional<GameLevel> Load(int world, int subWorld, int level);
// Its answers in the order of the board's rows, which is the order of the level progress.
std::optional<std::vector<std::string>> BoardAnswers(int world, int subWorld, int level);

}  // namespace Lumora::Utils
