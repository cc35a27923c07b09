#include "content/level_loader.h"

#include <array>
#include <fstream>
#include <set>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "config/settings.h"
#include "content/board_layout.h"
#include "content/level_preparation.h"
#include "engine/debugger.h"
#include "storage/cutils_lists.h"

namespace Lumora::Utils {

namespace {

constexpr const char* kLevelsFolder = "levels";
constexpr const char* kLevelExtension = ".json";

// Copies a string field into target; false when it is absent or not text.
bool ReadTextField(const nlohmann::json& record, const char* name, std::string& target) {
  const auto it = record.find(name);
  if (it == record.end() || !it->is_string()) return false;
  target = it->get<std::string>();
  return true;
}

std::string& LastProblem() {
  static std::string problem;
  return problem;
}

}  // namespace

std::filesystem::path LevelsDir(const std::filesystem::path& contentDir) { return contentDir / kLevelsFolder; }

std::string LevelResourcePath(int world, int subWorld, int level) {
  return "World_" + std::to_string(world) + "/SubWorld_" + std::to_string(subWorld) + "/Level_" + std::to_string(level);
}

std::filesystem::path LevelFilePath(const std::filesystem::path& levelsDir, int world, int subWorld, int level) {
  return levelsDir / (LevelResourcePath(world, subWorld, level) + kLevelExtension);
}

LevelReadResult ReadLevelFile(const std::filesystem::path& file) {
  LevelReadResult result;
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) {
    result.missing = true;
    result.error = "file not found";
    return result;
  }
  // A level is a few hundred bytes; anything near this size is not a level, and reading
  // and parsing it whole would cost seconds and gigabytes.
  if (const auto size = std::filesystem::file_size(file, error); !error && size > kMaxLevelFileBytes) {
    result.error = "file is " + std::to_string(size) + " bytes, larger than the " +
                   std::to_string(kMaxLevelFileBytes >> 20) + " MiB a level may have";
    return result;
  }
  std::ifstream in(file, std::ios::binary);
  std::ostringstream buffer;
  if (in.is_open()) buffer << in.rdbuf();
  if (!in.is_open() || in.bad()) {
    result.error = "file cannot be read";
    return result;
  }
  return ParseLevelRecord(buffer.str());
}

LevelReadResult ParseLevelRecord(std::string_view text) {
  LevelReadResult result;
  const nlohmann::json record = nlohmann::json::parse(text, nullptr, false);
  if (record.is_discarded() || !record.is_object()) {
    result.error = "not a valid JSON object";
    return result;
  }
  GameLevel level;
  for (const auto& [name, target] : {std::pair<const char*, std::string*>{"word", &level.word},
                                     {"answers", &level.answers},
                                     {"validWords", &level.validWords}}) {
    if (!ReadTextField(record, name, *target)) {
      result.error = std::string("missing text field \"") + name + "\"";
      return result;
    }
  }
  // The board measures its last answer, so a level without one cannot be laid out.
  if (CUtils::BuildListFromString(level.answers).empty()) {
    result.error = "no answers";
    return result;
  }
  result.level = std::move(level);
  return result;
}

std::optional<std::string> WhyLevelCannotBeFinished(const GameLevel& level) {
  std::array<int, 256> wheel{};
  for (const char c : BoardLayoutMath::ToLowerAnswer(BoardLayoutMath::WheelLetters(level.word)))
    ++wheel[static_cast<unsigned char>(c)];
  std::set<std::string> seen;
  for (const std::string& answer : CUtils::BuildListFromString(level.answers)) {
    const std::string lower = BoardLayoutMath::ToLowerAnswer(answer);
    if (!seen.insert(lower).second) return "answer \"" + answer + "\" is there twice, so one row can never be filled";
    std::array<int, 256> needed{};
    for (const char c : lower) {
      if (++needed[static_cast<unsigned char>(c)] > wheel[static_cast<unsigned char>(c)]) {
        return "answer \"" + answer + "\" cannot be spelled from the wheel \"" + level.word + "\"";
      }
    }
  }
  return std::nullopt;
}

LevelReadResult ReadCheckedLevelFile(const std::filesystem::path& file) {
  LevelReadResult result = ReadLevelFile(file);
  if (result.level) {
    if (const auto why = WhyLevelCannotBeFinished(*result.level)) {
      result.error = *why;
      result.level.reset();
    }
  }
  return result;
}

std::optional<GameLevel> LoadLevelFile(const std::filesystem::path& file) {
  std::optional<LevelReadResult> prepared = TakePreparedLevelFile(file);
  LevelReadResult result = prepared ? std::move(*prepared) : ReadCheckedLevelFile(file);
  if (!result.level) {
    LastProblem() = "Level " + file.string() + ": " + result.error;
    Debugger::Log(LastProblem());
  } else {
    LastProblem().clear();
  }
  return std::move(result.level);
}

const std::string& LastLoadProblem() { return LastProblem(); }

std::optional<GameLevel> Load(int world, int subWorld, int level) {
  return LoadLevelFile(LevelFilePath(LevelsDir(Settings::Current().contentDir), world, subWorld, level));
}

std::optional<std::vector<std::string>> BoardAnswers(int world, int subWorld, int level) {
  const std::optional<GameLevel> record = Load(world, subWorld, level);
  if (!record) return std::nullopt;
  return BoardLayoutMath::ParseAnswers(record->answers);
}

}  // namespace Lumora::Utils
