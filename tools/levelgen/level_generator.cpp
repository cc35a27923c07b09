#include "tools/levelgen/level_generator.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <utility>

#include "content/board_layout.h"
#include "content/level_loader.h"
#include "storage/cutils_lists.h"
#include "tools/levelgen/board_fit.h"
#include "tools/levelgen/daily_plan.h"
#include "tools/levelgen/definitions_file.h"
#include "tools/levelgen/difficulty_curve.h"
#include "tools/levelgen/letter_counts.h"
#include "tools/levelgen/level_json.h"
#include "tools/levelgen/prng.h"

namespace Lumora::LevelGen {

namespace {

// Fixed so that the same word lists always give the same levels.
constexpr uint64_t kSeed = 0x4C756D6F7261ull;
// Random picks from a pool before walking it in order from a random start.
constexpr int kRandomPicks = 64;
// The picks take wheel words ranked from this share of the rank cap upward.
constexpr double kHarderWheelShare = 0.7;
constexpr char kSeparator = '|';
// No level has fewer answers, and none fewer than its target less this.
constexpr int kMinAnswers = 3;
constexpr int kAnswerShortfall = 2;
// When no wheel fills a level from the words below the curve's rank cap, the cap grows by
// this factor (up to the checker's slack) and the wheels are tried again.
constexpr double kRankCapStep = 1.25;
// The journey's very last level is built round this word, so that the longest row of the last
// city, the word the whole journey ends on, says what the player has just finished.
constexpr char kLastWheelWord[] = "journey";

std::string Join(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) {
    if (!text.empty()) text.push_back(kSeparator);
    text += word;
  }
  return text;
}

class Generator {
 public:
  explicit Generator(const WordSources& words) : words_(words), rng_(kSeed) {}

  std::optional<GameLevel> Make(const LevelPosition& position) {
    const CurvePoint point = CurveAt(position);
    const int targetAnswers = TargetAnswers(position);
    const int minAnswers = std::max(kMinAnswers, targetAnswers - kAnswerShortfall);
    const int widestCap = std::min(kMostFrequentWords, static_cast<int>(point.rankCap * kRankCapSlack));
    std::vector<int> caps;
    for (double cap = point.rankCap; caps.empty() || caps.back() < widestCap; cap *= kRankCapStep) {
      caps.push_back(std::min(widestCap, static_cast<int>(cap)));
    }
    // Closest to the curve first: its wheel size with its answer count, from the commonest
    // words that allow it; then fewer answers; then a wheel one letter off.
    const std::vector<int> letterCounts = LetterCountsToTry(TargetLetters(position));
    for (size_t i = 0; i < letterCounts.size(); ++i) {
      for (int required : {targetAnswers, minAnswers}) {
        if (i > 0 && required != minAnswers) continue;
        for (int cap : caps) {
          if (auto level = MakeWithLetters(letterCounts[i], cap, targetAnswers, required)) return level;
        }
      }
    }
    return std::nullopt;
  }

  // A level round a chosen wheel word, at the curve's answer count if its words allow it.
  std::optional<GameLevel> MakeAround(const LevelPosition& position, const std::string& wheel) {
    const CurvePoint point = CurveAt(position);
    const int targetAnswers = TargetAnswers(position);
    const int minAnswers = std::max(kMinAnswers, targetAnswers - kAnswerShortfall);
    const int widestCap = std::min(kMostFrequentWords, static_cast<int>(point.rankCap * kRankCapSlack));
    for (int required : {targetAnswers, minAnswers}) {
      for (int cap : {point.rankCap, widestCap}) {
        if (auto level = TryWheel(wheel, cap, targetAnswers, required)) return level;
      }
    }
    return std::nullopt;
  }

 private:
  // The curve's wheel size first, then one letter fewer, then one more.
  static std::vector<int> LetterCountsToTry(int preferred) {
    std::vector<int> counts;
    for (int n : {preferred, preferred - 1, preferred + 1}) {
      if (n >= kMinWordLength && n <= kMaxWheelLetters) counts.push_back(n);
    }
    return counts;
  }

  // The answer words of this length below the rank cap, most frequent first.
  const std::vector<std::string>& Pool(int letters, int rankCap) {
    const auto key = std::make_pair(letters, rankCap);
    auto it = pools_.find(key);
    if (it != pools_.end()) return it->second;
    std::vector<std::pair<int, std::string>> ranked;
    for (const std::string& word : words_.lists().WordsOfLength(letters, kAnswerListSize)) {
      const auto rank = words_.AnswerRank(word);
      if (rank && *rank < rankCap) ranked.emplace_back(*rank, word);
    }
    std::sort(ranked.begin(), ranked.end());
    std::vector<std::string> pool;
    for (auto& [rank, word] : ranked) pool.push_back(std::move(word));
    return pools_.emplace(key, std::move(pool)).first->second;
  }

  std::optional<GameLevel> MakeWithLetters(int letters, int rankCap, int targetAnswers, int minAnswers) {
    const std::vector<std::string>& pool = Pool(letters, rankCap);
    if (pool.empty()) return std::nullopt;
    // The random picks come from the rarer part of the pool, so that how rare a level's
    // words are follows the curve's cap and not only the luck of the draw.
    const size_t harder = std::partition_point(pool.begin(), pool.end(),
                                               [&](const std::string& word) {
                                                 return *words_.AnswerRank(word) < rankCap * kHarderWheelShare;
                                               }) -
                          pool.begin();
    const size_t band = pool.size() - harder;
    for (int pick = 0; band > 0 && pick < kRandomPicks; ++pick) {
      if (auto level = TryWheel(pool[harder + rng_.Below(band)], rankCap, targetAnswers, minAnswers)) return level;
    }
    const size_t start = rng_.Below(pool.size());
    for (size_t i = 0; i < pool.size(); ++i) {
      if (auto level = TryWheel(pool[(start + i) % pool.size()], rankCap, targetAnswers, minAnswers)) return level;
    }
    return std::nullopt;
  }

  std::optional<GameLevel> TryWheel(const std::string& source, int rankCap, int targetAnswers, int minAnswers) {
    const std::string letterKey = SortedLetters(source);
    if (usedWheels_.count(letterKey)) return std::nullopt;
    const std::vector<DictionaryWord> spelled = words_.lists().Formable(source, kBonusListSize);

    // The most frequent words first, whatever their length: a common long word is never
    // left as a bonus word while a rarer short one is an answer.
    std::vector<std::pair<int, std::string>> others;
    for (const DictionaryWord& word : spelled) {
      const auto rank = words_.AnswerRank(word.text);
      if (rank && *rank < rankCap && word.text != source) others.emplace_back(*rank, word.text);
    }
    if (static_cast<int>(others.size()) + 1 < minAnswers) return std::nullopt;
    std::sort(others.begin(), others.end());

    std::vector<std::string> answers{source};
    for (const auto& [rank, word] : others) {
      if (static_cast<int>(answers.size()) >= targetAnswers) break;
      answers.push_back(word);
    }
    // Drop the least common answers until the rows are large enough to read.
    while (!FitsGameBoard(answers) && static_cast<int>(answers.size()) > minAnswers) answers.pop_back();
    if (!FitsGameBoard(answers) || static_cast<int>(answers.size()) < minAnswers) return std::nullopt;

    const std::set<std::string> answerSet(answers.begin(), answers.end());
    std::vector<std::string> bonus;
    for (const DictionaryWord& word : spelled) {
      if (!answerSet.count(word.text) && word.tier != WordTier::NeverAccepted) bonus.push_back(word.text);
    }
    BoardLayoutMath::SortAnswers(answers);
    usedWheels_.insert(letterKey);
    return GameLevel{source, Join(answers), Join(bonus)};
  }

  const WordSources& words_;
  Prng rng_;
  std::set<std::string> usedWheels_;
  std::map<std::pair<int, int>, std::vector<std::string>> pools_;
};

// Every answer and bonus word of the levels, lower case.
std::set<std::string> LevelWords(const GeneratedContent& content) {
  std::set<std::string> words;
  const auto add = [&](const GameLevel& level) {
    for (const std::string* text : {&level.answers, &level.validWords}) {
      for (const std::string& word : CUtils::BuildListFromString(*text))
        words.insert(BoardLayoutMath::ToLowerAnswer(word));
    }
  };
  for (const GeneratedLevel& generated : content.levels) add(generated.level);
  for (const GameLevel& level : content.daily) add(level);
  return words;
}

// Writes a level file, noting it among the files written.
bool WriteLevelFile(const std::filesystem::path& file, const GameLevel& level, std::set<std::filesystem::path>& written,
                    std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << LevelToJson(level);
  out.close();
  if (!out) {
    error = "cannot write " + file.string();
    return false;
  }
  written.insert(file.lexically_normal());
  return true;
}

// Removes the files below dir that match the pattern and were not written this run: left
// from an earlier run they would be shipped as extra levels.
void RemoveStale(const std::filesystem::path& dir, const std::regex& pattern,
                 const std::set<std::filesystem::path>& written) {
  std::error_code ec;
  std::vector<std::filesystem::path> stale;
  for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file()) continue;
    const std::filesystem::path file = it->path().lexically_normal();
    if (std::regex_match(file.lexically_relative(dir.lexically_normal()).generic_string(), pattern) &&
        !written.count(file)) {
      stale.push_back(file);
    }
  }
  for (const auto& file : stale) std::filesystem::remove(file, ec);
}

std::optional<GameLevel> MakeOrSay(Generator& generator, const LevelPosition& curve, const std::string& name,
                                   std::string& error) {
  auto level = generator.Make(curve);
  if (!level) error = "no wheel word left for " + name;
  return level;
}

bool MakeLevels(Generator& generator, const std::vector<LevelPosition>& positions, const GenerationProgress& progress,
                std::vector<GeneratedLevel>& levels, std::string& error) {
  levels.reserve(positions.size());
  const std::optional<LevelPosition> last =
      ShippedLevelPositions().empty() ? std::nullopt : std::optional(ShippedLevelPositions().back());
  for (const LevelPosition& position : positions) {
    std::optional<GameLevel> level;
    if (position == last) level = generator.MakeAround(position, kLastWheelWord);
    if (!level) level = MakeOrSay(generator, position, LevelName(position), error);
    if (!level) return false;
    levels.push_back({position, std::move(*level)});
    if (progress) progress(position, static_cast<int>(levels.size()), static_cast<int>(positions.size()));
  }
  return true;
}

}  // namespace

std::optional<std::vector<GeneratedLevel>> GenerateLevels(const WordSources& words, const GenerationProgress& progress,
                                                          std::string& error,
                                                          const std::vector<LevelPosition>& positions) {
  Generator generator(words);
  std::vector<GeneratedLevel> levels;
  if (!MakeLevels(generator, positions, progress, levels, error)) return std::nullopt;
  return levels;
}

std::optional<GeneratedContent> GenerateContent(const WordSources& words, const DailyCatalogue& catalogue,
                                                const GenerationProgress& progress, std::string& error) {
  // One generator for both, so that no day repeats a wheel of the journey or of another day.
  Generator generator(words);
  GeneratedContent content;
  if (!MakeLevels(generator, ShippedLevelPositions(), progress, content.levels, error)) return std::nullopt;
  for (int day = 0; day < catalogue.days; ++day) {
    auto level = MakeOrSay(generator, DailyCurvePosition(day), DailyName(catalogue, day), error);
    if (!level) return std::nullopt;
    content.daily.push_back(std::move(*level));
  }
  return content;
}

bool WriteLevels(const std::filesystem::path& levelsDir, const std::vector<GeneratedLevel>& levels,
                 std::string& error) {
  std::set<std::filesystem::path> written;
  for (const GeneratedLevel& generated : levels) {
    const auto& p = generated.position;
    if (!WriteLevelFile(Utils::LevelFilePath(levelsDir, p.world, p.subWorld, p.level), generated.level, written, error))
      return false;
  }
  static const std::regex pattern(R"(World_\d+/SubWorld_\d+/Level_\d+\.json)");
  RemoveStale(levelsDir, pattern, written);
  return true;
}

bool WriteDailyLevels(const std::filesystem::path& dailyDir, const DailyCatalogue& catalogue,
                      const std::vector<GameLevel>& daily, std::string& error) {
  std::set<std::filesystem::path> written;
  for (size_t day = 0; day < daily.size(); ++day) {
    const std::int64_t dayNumber = catalogue.FirstDay() + static_cast<std::int64_t>(day);
    const auto file = dailyDir / DailyCatalogue::kLevelsFolder / DailyCatalogue::LevelFileName(dayNumber);
    if (!WriteLevelFile(file, daily[day], written, error)) return false;
  }
  std::ofstream out(dailyDir / DailyCatalogue::kCatalogueFile, std::ios::binary | std::ios::trunc);
  out << catalogue.ToJson();
  out.close();
  if (!out) {
    error = "cannot write " + (dailyDir / DailyCatalogue::kCatalogueFile).string();
    return false;
  }
  static const std::regex pattern(R"(levels/\d{4}-\d{2}-\d{2}\.json)");
  RemoveStale(dailyDir, pattern, written);
  return true;
}

bool GenerateLevelFiles(const WordSourcePaths& sources, const GenerationOutputs& outputs,
                        const GenerationProgress& progress, std::string& error) {
  const auto words = WordSources::Load(sources, error);
  if (!words) return false;
  const auto content = GenerateContent(*words, ShippedDailyCatalogue(), progress, error);
  if (!content) return false;
  if (!WriteLevels(outputs.levelsDir, content->levels, error)) return false;
  if (!WriteDailyLevels(outputs.dailyDir, ShippedDailyCatalogue(), content->daily, error)) return false;
  if (std::error_code ec; !std::filesystem::is_regular_file(sources.writtenDefinitions, ec)) {
    error = "cannot read " + sources.writtenDefinitions.string();
    return false;
  }
  const WordDefinitions written = WordDefinitions::Load(sources.writtenDefinitions);
  return WriteDefinitionsFile(outputs.definitionsFile, *words->wordnet(), written, LevelWords(*content), error);
}

}  // namespace Lumora::LevelGen
