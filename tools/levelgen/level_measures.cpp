/*
 * Turns each level into counts and word lists, then adds these up into text tables. MeasureLevel
 * compares one level's answers and bonus words with the frequency ranks and dictionary of the word
 * sources. WorldTable and CurveTable feed the finished measures into one Totals per world or city
 * and print sums and means, so they need no word sources of their own.
 */
#include "tools/levelgen/level_measures.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "content/board_layout.h"
#include "storage/cutils_lists.h"
#include "tools/levelgen/difficulty_curve.h"

namespace Lumora::LevelGen {

namespace {

// An unlisted word ranks at the list's size: with 50,000 different words and no repeats it gets
// 50,000, just after the last one at 49,999.
int RankOrEnd(const WordSources& sources, const std::string& word) {
  const auto rank = sources.frequencies().Rank(word);
  return rank ? *rank : static_cast<int>(sources.frequencies().Size());
}

// Rows longer than 255 characters are cut. The values go through C varargs, so their types must
// match the format and strings must be passed as c_str().
std::string Row(const char* format, auto... values) {
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, format, values...);
  return buffer;
}

struct Totals {
  int levels = 0;
  double letters = 0, answers = 0, rarestRank = 0;
  double curveLetters = 0, curveAnswers = 0, curveCap = 0;
  int rareAnswers = 0, levelsWithBonusOnly = 0, refusedInLevels = 0;
  std::set<std::string> refused;

  void Add(const LevelMeasures& m) {
    ++levels;
    letters += m.letters;
    answers += m.answers;
    rarestRank += m.rarestAnswerRank;
    // The curve is summed over the same levels as the measures, so both means weigh each level
    // alike and can stand side by side.
    const CurvePoint point = CurveAt(m.position);
    curveLetters += point.letters;
    curveAnswers += point.answers;
    curveCap += point.rankCap;
    rareAnswers += static_cast<int>(m.rareAnswers.size());
    levelsWithBonusOnly += m.commonLongBonusOnly.empty() ? 0 : 1;
    refusedInLevels += m.refusedWords.empty() ? 0 : 1;
    refused.insert(m.refusedWords.begin(), m.refusedWords.end());
  }
  // No levels gives 0 instead of a division by zero; the "all" row needs this when nothing was
  // measured.
  double Mean(double sum) const { return levels ? sum / levels : 0; }
};

}  // namespace

LevelMeasures MeasureLevel(const LevelPosition& position, const GameLevel& level, const WordSources& sources) {
  LevelMeasures m;
  m.position = position;
  const std::string wheel = BoardLayoutMath::ToLowerAnswer(BoardLayoutMath::WheelLetters(level.word));
  std::vector<std::string> answers = CUtils::BuildListFromString(level.answers);
  for (std::string& answer : answers) answer = BoardLayoutMath::ToLowerAnswer(answer);
  const std::vector<std::string> bonus = CUtils::BuildListFromString(level.validWords);
  m.letters = static_cast<int>(wheel.size());
  m.answers = static_cast<int>(answers.size());

  std::vector<int> ranks;
  for (const std::string& answer : answers) {
    const auto rank = sources.frequencies().Rank(answer);
    ranks.push_back(RankOrEnd(sources, answer));
    if (!rank || *rank >= kMostFrequentWords) m.rareAnswers.push_back(answer);
  }
  std::sort(ranks.begin(), ranks.end());
  if (!ranks.empty()) m.rarestAnswerRank = ranks.back();

  for (const std::string& word : bonus) {
    const auto rank = sources.AnswerRank(word);
    if (static_cast<int>(word.size()) < kLongWordLength || !rank) continue;
    // A six-letter bonus word of rank 900 is noted when a four-letter answer has rank 4000, but
    // not when the only rarer answers have six letters or more.
    const bool rarerShorterAnswer = std::any_of(answers.begin(), answers.end(), [&](const std::string& answer) {
      return answer.size() < word.size() && RankOrEnd(sources, answer) > *rank;
    });
    if (rarerShorterAnswer) m.commonLongBonusOnly.push_back(word);
  }

  const std::set<std::string> accepted = [&] {
    std::set<std::string> words(answers.begin(), answers.end());
    words.insert(bonus.begin(), bonus.end());
    return words;
  }();
  // Formable ignores tiers, so blocklisted words that the level leaves out are reported as well.
  for (const DictionaryWord& word : sources.lists().Formable(wheel, kBonusListSize)) {
    if (accepted.count(word.text)) continue;
    const auto rank = sources.frequencies().Rank(word.text);
    if (rank && *rank < kPlayerVocabulary) m.refusedWords.push_back(word.text);
  }
  return m;
}

std::string WorldTable(const std::vector<LevelMeasures>& measures) {
  std::map<int, Totals> worlds;
  Totals all;
  for (const LevelMeasures& m : measures) {
    worlds[m.position.world].Add(m);
    all.Add(m);
  }
  std::string table =
      "world  levels  letters  answers  rarest rank  rare answers  common 5+ bonus only  refused words (levels)\n";
  const auto line = [&](const std::string& name, const Totals& t) {
    table += Row("%-5s  %6d  %7.2f  %7.2f  %11.0f  %12d  %20d  %8zu (%d)\n", name.c_str(), t.levels, t.Mean(t.letters),
                 t.Mean(t.answers), t.Mean(t.rarestRank), t.rareAnswers, t.levelsWithBonusOnly, t.refused.size(),
                 t.refusedInLevels);
  };
  for (const auto& [world, totals] : worlds) line(std::to_string(world), totals);
  // A word refused in two worlds counts once in each of their rows but only once here, so the
  // distinct column need not add up.
  line("all", all);
  return table;
}

std::string CurveTable(const std::vector<LevelMeasures>& measures) {
  std::map<std::pair<int, int>, Totals> cities;
  for (const LevelMeasures& m : measures) cities[{m.position.world, m.position.subWorld}].Add(m);
  std::string table = "city  world/sub  levels  letters (curve)  answers (curve)  rarest answer (rank cap)\n";
  // Numbers follow the sorted (world, subWorld) keys of the measured levels, so a partial
  // selection also starts at 0.
  int city = 0;
  for (const auto& [key, t] : cities) {
    table += Row("%4d  %5d/%-3d  %6d  %5.2f (%5.2f)    %5.2f (%5.2f)    %6.0f (%6.0f)\n", city++, key.first, key.second,
                 t.levels, t.Mean(t.letters), t.Mean(t.curveLetters), t.Mean(t.answers), t.Mean(t.curveAnswers),
                 t.Mean(t.rarestRank), t.Mean(t.curveCap));
  }
  return table;
}

}  // namespace Lumora::LevelGen
