/*
 * Reads each listed level file and turns every broken rule into one line of a report. A single
 * rule object serves the whole run, because it remembers the wheels of earlier levels; the level's
 * name has to be set before its rules run, as both the messages and that memory use it. Rules do
 * not stop at the first failure, so one run shows all the problems of a level. Afterwards the
 * folders are searched for files that were not on the list.
 */
#include "tools/levelgen/level_checker.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

#include "content/board_layout.h"
#include "content/board_metrics.h"
#include "content/level_loader.h"
#include "storage/cutils_lists.h"
#include "tools/levelgen/board_fit.h"
#include "tools/levelgen/daily_plan.h"
#include "tools/levelgen/difficulty_curve.h"
#include "tools/levelgen/letter_counts.h"

namespace Lumora::LevelGen {

namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

class LevelChecks {
 public:
  // The blocklist and the report are held by reference and must outlive this object. Null sources
  // switch off the rarity rule, null definitions the meaning rule.
  LevelChecks(const Blocklist& blocklist, const WordSources* sources, const WordDefinitions* definitions,
              CheckReport& report)
      : blocklist_(blocklist), sources_(sources), definitions_(definitions), report_(report) {}

  void Check(const LevelPosition& position, const GameLevel& level) {
    const std::string wheel(BoardLayoutMath::WheelLetters(level.word));
    const std::vector<std::string> answers = CUtils::BuildListFromString(level.answers);
    const std::vector<std::string> bonus = CUtils::BuildListFromString(level.validWords);

    // The check goes on after a bad wheel: characters other than letters are simply not counted,
    // so the words are still judged against the letters that are there.
    if (!IsAsciiLetters(wheel)) Fail("letters", "wheel word " + Quoted(level.word) + " is not letters a-z only");
    if (blocklist_.IsNeverAccepted(wheel)) Fail("blocklist", "wheel word " + Quoted(wheel) + " is never accepted");
    CheckUniqueWheel(wheel);

    const LetterCounts wheelCounts = CountLetters(wheel);
    std::set<std::string> seenAnswers;
    for (const std::string& answer : answers) {
      CheckWord("answer", answer, wheelCounts);
      if (blocklist_.TierOf(answer) == WordTier::NeverAnswer) {
        Fail("never an answer", "answer " + Quoted(answer) + " may only be a bonus word");
      }
      // Case is folded, so "Cat" after "cat" is a repeat. The set has to be complete before the
      // bonus words are compared with it below.
      if (!seenAnswers.insert(BoardLayoutMath::ToLowerAnswer(answer)).second)
        Fail("duplicate", "answer " + Quoted(answer) + " repeats");
      // A found row the player taps must say what its word means.
      if (definitions_ && !definitions_->Find(answer)) {
        Fail("meaning", "answer " + Quoted(answer) + " has no definition in " + WordDefinitions::kFileInContent);
      }
    }
    std::set<std::string> seenBonus;
    for (const std::string& word : bonus) {
      CheckWord("bonus word", word, wheelCounts);
      if (!IsLowerLetters(word)) Fail("bonus case", "bonus word " + Quoted(word) + " is not lower case");
      if (!seenBonus.insert(word).second) Fail("duplicate", "bonus word " + Quoted(word) + " repeats");
      // Folded again, so that a bonus word in the wrong case is still recognised as an answer.
      if (seenAnswers.count(BoardLayoutMath::ToLowerAnswer(word)))
        Fail("bonus is answer", "bonus word " + Quoted(word) + " is an answer");
    }

    CheckCurve(position, static_cast<int>(wheel.size()), answers);
    const auto cellSize = GameBoardCellSize(answers);
    // An empty result means that no cell size was found for these answers; it fails like a size
    // too small, and the message then says "nothing".
    if (!cellSize || *cellSize < BoardMetrics::MIN_READABLE_CELL_SIZE) {
      Fail("layout", "cells of " + (cellSize ? std::to_string(*cellSize) : std::string("nothing")) + " px on the " +
                         std::to_string(static_cast<int>(BoardMetrics::BOARD_WIDTH)) + "x" +
                         std::to_string(static_cast<int>(BoardMetrics::BOARD_HEIGHT)) + " board, at least " +
                         std::to_string(static_cast<int>(BoardMetrics::MIN_READABLE_CELL_SIZE)) + " needed");
    }
  }

  void Fail(const std::string& rule, const std::string& detail) {
    report_.problems.push_back(name_ + ": " + rule + ": " + detail);
  }
  void SetLevel(const std::string& name) { name_ = name; }

 private:
  void CheckWord(const std::string& kind, const std::string& word, const LetterCounts& wheel) {
    if (!IsAsciiLetters(word)) {
      Fail("letters", kind + " " + Quoted(word) + " is not letters a-z only");
      // Stops here because a word with other characters can never be spelled from the wheel, and a
      // second message would only repeat the cause.
      return;
    }
    if (static_cast<int>(word.size()) < kMinWordLength) {
      Fail("length", kind + " " + Quoted(word) + " is shorter than " + std::to_string(kMinWordLength) + " letters");
    }
    if (!CanSpell(word, wheel)) Fail("wheel", kind + " " + Quoted(word) + " cannot be spelled from the wheel");
    if (blocklist_.IsNeverAccepted(word)) Fail("blocklist", kind + " " + Quoted(word) + " is never accepted");
  }

  // Far from its point of the curve a level is out of step with its neighbours.
  void CheckCurve(const LevelPosition& position, int letters, const std::vector<std::string>& answers) {
    const CurvePoint point = CurveAt(position);
    // Both bounds are allowed: with a target of 5 and a tolerance of 1, levels of 4, 5 and 6 pass.
    const auto offCurve = [&](int actual, int target, int tolerance, const std::string& what) {
      if (std::abs(actual - target) <= tolerance) return;
      Fail("curve", std::to_string(actual) + " " + what + ", the curve asks for " + std::to_string(target) + " (" +
                        std::to_string(tolerance) + " either way)");
    };
    offCurve(letters, TargetLetters(position), kLetterTolerance, "wheel letters");
    offCurve(static_cast<int>(answers.size()), TargetAnswers(position), kAnswerTolerance, "answers");
    if (!sources_) return;
    // A rank cap of 2,500 allows ranks below 3,750; a cap of 8,000 would reach 12,000 and is held
    // at 10,000.
    const int widestRank = std::min(kMostFrequentWords, static_cast<int>(point.rankCap * kRankCapSlack));
    for (const std::string& answer : answers) {
      const auto rank = sources_->frequencies().Rank(answer);
      // Ranks start at 0, so a rank equal to the limit is already one word too far. An answer
      // without any rank counts as too rare.
      if (!rank || *rank >= widestRank) {
        Fail("curve", "answer " + Quoted(answer) + " is rarer than the " + std::to_string(widestRank) +
                          " most frequent words this level may use");
      }
    }
  }

  // The same letters twice would be the same puzzle, whatever the word shown.
  void CheckUniqueWheel(const std::string& wheel) {
    // The key is the sorted letters, so "stale" and "least" collide. emplace keeps the existing
    // entry, so every later repeat names the first level that used the letters.
    const auto [it, inserted] = wheels_.emplace(SortedLetters(wheel), name_);
    if (!inserted) Fail("repeated wheel", "wheel " + Quoted(wheel) + " repeats the letters of " + it->second);
  }

  const Blocklist& blocklist_;
  const WordSources* sources_;
  const WordDefinitions* definitions_;
  CheckReport& report_;
  std::string name_;
  // Sorted wheel letters to the name of the first level with them; kept from level to level, never
  // cleared.
  std::map<std::string, std::string> wheels_;
};

}  // namespace

std::vector<LevelFileToCheck> JourneyFiles(const std::filesystem::path& levelsDir,
                                           const std::vector<LevelPosition>& positions) {
  std::vector<LevelFileToCheck> files;
  for (const LevelPosition& position : positions) {
    // The position gives both the path and the point of the curve; the daily flag stays false.
    files.push_back({LevelName(position),
                     Utils::LevelFilePath(levelsDir, position.world, position.subWorld, position.level), position});
  }
  return files;
}

std::vector<LevelFileToCheck> DailyFiles(const std::filesystem::path& contentDir, const DailyCatalogue& catalogue) {
  std::vector<LevelFileToCheck> files;
  for (int day = 0; day < catalogue.days; ++day) {
    // The day counts from 0: added to the catalogue's first day it gives the file, and on its own
    // it gives the point of the curve.
    files.push_back({DailyName(catalogue, day), DailyCatalogue::LevelFile(contentDir, catalogue.FirstDay() + day),
                     DailyCurvePosition(day), true});
  }
  return files;
}

CheckReport CheckLevelFiles(const std::vector<std::filesystem::path>& folders,
                            const std::vector<LevelFileToCheck>& files, const Blocklist& blocklist,
                            const WordSources* sources, const WordDefinitions* definitions) {
  CheckReport report;
  LevelChecks checks(blocklist, sources, definitions, report);
  std::set<std::filesystem::path> expectedFiles;
  for (const LevelFileToCheck& level : files) {
    // Noted before reading, so that an unreadable file is reported once and not also as
    // unexpected. Paths are normalised here and in the search below, since the comparison is by
    // spelling.
    expectedFiles.insert(level.file.lexically_normal());
    checks.SetLevel(level.name);
    const Utils::LevelReadResult read = Utils::ReadLevelFile(level.file);
    if (!read.level) {
      checks.Fail(read.missing ? "missing" : "unreadable", read.error);
      // A level that could not be read is neither counted nor measured, and its wheel is not
      // remembered.
      continue;
    }
    ++(level.daily ? report.dailyChecked : report.levelsChecked);
    checks.Check(level.curve, *read.level);
    // The journey's table per world and city is the journey's alone.
    if (sources && !level.daily) report.measures.push_back(MeasureLevel(level.curve, *read.level, *sources));
  }
  for (const std::filesystem::path& folder : folders) {
    std::error_code ec;
    // Directory order is unspecified; the set sorts the paths so that the report comes out the
    // same each time.
    std::set<std::filesystem::path> extra;
    // The error code ends the loop when a folder cannot be opened or walked further, instead of
    // throwing.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      if (it->is_regular_file() && !expectedFiles.count(it->path().lexically_normal())) extra.insert(it->path());
    }
    for (const auto& file : extra) {
      // Named relative to the folder it was found in, with forward slashes on every platform.
      report.problems.push_back(file.lexically_relative(folder).generic_string() +
                                ": unexpected file: not one of the shipped level positions");
    }
  }
  return report;
}

CheckReport CheckLevels(const std::filesystem::path& levelsDir, const std::vector<LevelPosition>& expected,
                        const Blocklist& blocklist, const WordSources* sources, const WordDefinitions* definitions) {
  return CheckLevelFiles({levelsDir}, JourneyFiles(levelsDir, expected), blocklist, sources, definitions);
}

}  // namespace Lumora::LevelGen
