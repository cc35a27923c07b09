#pragma once
// How fair and how hard each level is, measured against the word sources, and the tables
// `lumora levels check` prints: per world, and the difficulty curve per city.
#include <string>
#include <vector>

#include "content/game_level.h"
#include "tools/levelgen/level_catalogue.h"
#include "tools/levelgen/word_sources.h"

namespace Lumora::LevelGen {

// Words among this many of the most frequent spoken ones are words a player may type.
inline constexpr int kPlayerVocabulary = 30000;
// A "common long word" has at least this many letters and is among the kMostFrequentWords.
inline constexpr int kLongWordLength = 5;

struct LevelMeasures {
  LevelPosition position;
  int letters = 0;
  int answers = 0;
  int rarestAnswerRank = 0;  // frequency rank of the rarest answer; a word not listed counts as the list's end
  // Answers outside the kMostFrequentWords most frequent words.
  std::vector<std::string> rareAnswers;
  // Bonus words that could be answers, of kLongWordLength or more letters and among the
  // kMostFrequentWords, while a shorter and rarer word is an answer.
  std::vector<std::string> commonLongBonusOnly;
  // Real words (SCOWL, within kPlayerVocabulary) the wheel spells that the level refuses.
  std::vector<std::string> refusedWords;
};

LevelMeasures MeasureLevel(const LevelPosition& position, const GameLevel& level, const WordSources& sources);

// One row per world: levels, mean wheel letters, mean answers, mean rank of the rarest answer,
// answers outside the most frequent words, levels with common long words left as bonus
// only, refused words a player would type (distinct and in how many levels).
std::string WorldTable(const std::vector<LevelMeasures>& measures);
// One row per city: the means of letters, answers and rarest answer's rank beside the curve's rank cap.
std::string CurveTable(const std::vector<LevelMeasures>& measures);

}  // namespace Lumora::LevelGen
