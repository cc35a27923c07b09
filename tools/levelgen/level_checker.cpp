#include "tools/levelgen/level_checker.h"

#include <map>
#include <set>

#include "board/board_layout.h"
#include "board/board_metrics.h"
#include "board/level_loader.h"
#include "storage/cutils_lists.h"
#include "tools/levelgen/board_fit.h"
#include "tools/levelgen/difficulty_bands.h"
#include "tools/levelgen/letter_counts.h"

namespace Lumora::LevelGen {

namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

class LevelChecks {
 public:
  LevelChecks(const Blocklist& blocklist, CheckReport& report) : blocklist_(blocklist), report_(report) {}

  void Check(const LevelPosition& position, const GameLevel& level) {
    name_ = LevelName(position);
    const std::string wheel(BoardLayoutMath::WheelLetters(level.word));
    const std::vector<std::string> answers = CUtils::BuildListFromString(level.answers);
    const std::vector<std::string> bonus = CUtils::BuildListFromString(level.validWords);

    if (!IsAsciiLetters(wheel)) Fail("letters", "wheel word " + Quoted(level.word) + " is not letters a-z only");
    if (blocklist_.IsBlocked(wheel)) Fail("blocklist", "wheel word " + Quoted(wheel) + " is blocked");
    CheckUniqueWheel(wheel);

    const LetterCounts wheelCounts = CountLetters(wheel);
    std::set<std::string> seenAnswers;
    for (const std::string& answer : answers) {
      CheckWord("answer", answer, wheelCounts);
      if (!seenAnswers.insert(BoardLayoutMath::ToLowerAnswer(answer)).second) Fail("duplicate", "answer " + Quoted(answer) + " repeats");
    }
    std::set<std::string> seenBonus;
    for (const std::string& word : bonus) {
      CheckWord("bonus word", word, wheelCounts);
      if (!IsLowerLetters(word)) Fail("bonus case", "bonus word " + Quoted(word) + " is not lower case");
      if (!seenBonus.insert(word).second) Fail("duplicate", "bonus word " + Quoted(word) + " repeats");
      if (seenAnswers.count(BoardLayoutMath::ToLowerAnswer(word))) Fail("bonus is answer", "bonus word " + Quoted(word) + " is an answer");
    }

    const DifficultyBand band = BandFor(position.world, position.subWorld);
    const int letters = static_cast<int>(wheel.size());
    if (letters < band.minLetters || letters > band.maxLetters) {
      Fail("difficulty", std::to_string(letters) + " wheel letters, the city needs " +
                             std::to_string(band.minLetters) + "-" + std::to_string(band.maxLetters));
    }
    const int numAnswers = static_cast<int>(answers.size());
    if (numAnswers < band.minAnswers || numAnswers > band.maxAnswers) {
      Fail("difficulty", std::to_string(numAnswers) + " answers, the city needs " +
                             std::to_string(band.minAnswers) + "-" + std::to_string(band.maxAnswers));
    }

    const auto cellSize = GameBoardCellSize(answers);
    if (!cellSize || *cellSize < BoardMetrics::MIN_READABLE_CELL_SIZE) {
      Fail("layout", "cells of " + (cellSize ? std::to_string(*cellSize) : std::string("nothing")) +
                         " px on the " + std::to_string(static_cast<int>(BoardMetrics::BOARD_WIDTH)) + "x" +
                         std::to_string(static_cast<int>(BoardMetrics::BOARD_HEIGHT)) + " board, at least " +
                         std::to_string(static_cast<int>(BoardMetrics::MIN_READABLE_CELL_SIZE)) + " needed");
    }
  }

  void Fail(const std::string& rule, const std::string& detail) {
    report_.problems.push_back(name_ + ": " + rule + ": " + detail);
  }
  void SetLevel(const LevelPosition& position) { name_ = LevelName(position); }

 private:
  void CheckWord(const std::string& kind, const std::string& word, const LetterCounts& wheel) {
    if (!IsAsciiLetters(word)) {
      Fail("letters", kind + " " + Quoted(word) + " is not letters a-z only");
      return;
    }
    if (static_cast<int>(word.size()) < kMinWordLength) {
      Fail("length", kind + " " + Quoted(word) + " is shorter than " + std::to_string(kMinWordLength) + " letters");
    }
    if (!CanSpell(word, wheel)) Fail("wheel", kind + " " + Quoted(word) + " cannot be spelled from the wheel");
    if (blocklist_.IsBlocked(word)) Fail("blocklist", kind + " " + Quoted(word) + " is blocked");
  }

  // The same letters twice would be the same puzzle, whatever the word shown.
  void CheckUniqueWheel(const std::string& wheel) {
    const auto [it, inserted] = wheels_.emplace(SortedLetters(wheel), name_);
    if (!inserted) Fail("repeated wheel", "wheel " + Quoted(wheel) + " repeats the letters of " + it->second);
  }

  const Blocklist& blocklist_;
  CheckReport& report_;
  std::string name_;
  std::map<std::string, std::string> wheels_;
};

}  // namespace

CheckReport CheckLevels(const std::filesystem::path& levelsDir, const std::vector<LevelPosition>& expected,
                        const Blocklist& blocklist) {
  CheckReport report;
  LevelChecks checks(blocklist, report);
  std::set<std::filesystem::path> expectedFiles;
  for (const LevelPosition& position : expected) {
    const std::filesystem::path file = Utils::LevelFilePath(levelsDir, position.world, position.subWorld, position.level);
    expectedFiles.insert(file.lexically_normal());
    checks.SetLevel(position);
    const Utils::LevelReadResult read = Utils::ReadLevelFile(file);
    if (!read.level) {
      checks.Fail(read.missing ? "missing" : "unreadable", read.error);
      continue;
    }
    ++report.levelsChecked;
    checks.Check(position, *read.level);
  }
  std::error_code ec;
  std::set<std::filesystem::path> extra;
  for (auto it = std::filesystem::recursive_directory_iterator(levelsDir, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (it->is_regular_file() && !expectedFiles.count(it->path().lexically_normal())) extra.insert(it->path());
  }
  for (const auto& file : extra) {
    report.problems.push_back(file.lexically_relative(levelsDir).generic_string() +
                              ": unexpected file: not one of the shipped level positions");
  }
  return report;
}

}  // namespace Lumora::LevelGen
