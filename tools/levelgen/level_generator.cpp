#include "tools/levelgen/level_generator.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <utility>

#include "board/board_layout.h"
#include "board/level_loader.h"
#include "tools/levelgen/board_fit.h"
#include "tools/levelgen/difficulty_bands.h"
#include "tools/levelgen/letter_counts.h"
#include "tools/levelgen/level_json.h"
#include "tools/levelgen/prng.h"

namespace Lumora::LevelGen {

namespace {

// Fixed so that the same word lists always give the same levels.
constexpr uint64_t kSeed = 0x4C756D6F7261ull;
// Random picks from a pool before walking it in order from a random start.
constexpr int kRandomPicks = 64;
constexpr char kSeparator = '|';

// Grows from low to high across the levels of a city.
int RampWithinCity(int low, int high, int level, int levelsInCity) {
  return low + level * (high - low + 1) / levelsInCity;
}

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
  explicit Generator(const WordLists& words) : words_(words), rng_(kSeed) {}

  std::optional<GameLevel> Make(const LevelPosition& position) {
    const DifficultyBand band = BandFor(position.world, position.subWorld);
    const int levelsInCity = ShippedLevelCount(position.world, position.subWorld);
    const int targetAnswers = RampWithinCity(band.minAnswers, band.maxAnswers, position.level, levelsInCity);
    const int preferredLetters = RampWithinCity(band.minLetters, band.maxLetters, position.level, levelsInCity);
    for (int letters : LetterCountsToTry(band, preferredLetters)) {
      if (auto level = MakeWithLetters(band, letters, targetAnswers)) return level;
    }
    return std::nullopt;
  }

 private:
  // The preferred wheel size first, then the band's others, nearest first.
  static std::vector<int> LetterCountsToTry(const DifficultyBand& band, int preferred) {
    std::vector<int> counts;
    for (int n = band.minLetters; n <= band.maxLetters; ++n) counts.push_back(n);
    std::stable_sort(counts.begin(), counts.end(),
                     [preferred](int a, int b) { return std::abs(a - preferred) < std::abs(b - preferred); });
    return counts;
  }

  const std::vector<std::string>& Pool(int letters, int listSize) {
    const auto key = std::make_pair(letters, listSize);
    auto it = pools_.find(key);
    if (it == pools_.end()) it = pools_.emplace(key, words_.WordsOfLength(letters, listSize)).first;
    return it->second;
  }

  std::optional<GameLevel> MakeWithLetters(const DifficultyBand& band, int letters, int targetAnswers) {
    const std::vector<std::string>& pool = Pool(letters, band.answerListSize);
    if (pool.empty()) return std::nullopt;
    for (int pick = 0; pick < kRandomPicks; ++pick) {
      if (auto level = TryWheel(pool[rng_.Below(pool.size())], band, targetAnswers)) return level;
    }
    const size_t start = rng_.Below(pool.size());
    for (size_t i = 0; i < pool.size(); ++i) {
      if (auto level = TryWheel(pool[(start + i) % pool.size()], band, targetAnswers)) return level;
    }
    return std::nullopt;
  }

  std::optional<GameLevel> TryWheel(const std::string& source, const DifficultyBand& band, int targetAnswers) {
    const std::string letterKey = SortedLetters(source);
    if (usedWheels_.count(letterKey)) return std::nullopt;
    const std::vector<DictionaryWord> spelled = words_.Formable(source, kBonusListSize);

    std::vector<DictionaryWord> others;
    for (const DictionaryWord& word : spelled) {
      if (word.size <= band.answerListSize && word.text != source) others.push_back(word);
    }
    if (static_cast<int>(others.size()) + 1 < band.minAnswers) return std::nullopt;
    // Random among equals, but the most common words first.
    for (size_t i = others.size(); i > 1; --i) std::swap(others[i - 1], others[rng_.Below(i)]);
    std::stable_sort(others.begin(), others.end(),
                     [](const DictionaryWord& a, const DictionaryWord& b) { return a.size < b.size; });

    std::vector<std::string> answers{source};
    for (const DictionaryWord& word : others) {
      if (static_cast<int>(answers.size()) >= targetAnswers) break;
      answers.push_back(word.text);
    }
    // Drop the least common answers until the rows are large enough to read.
    while (!FitsGameBoard(answers) && static_cast<int>(answers.size()) > band.minAnswers) answers.pop_back();
    if (!FitsGameBoard(answers) || static_cast<int>(answers.size()) < band.minAnswers) return std::nullopt;

    const std::set<std::string> answerSet(answers.begin(), answers.end());
    std::vector<std::string> bonus;
    for (const DictionaryWord& word : spelled) {
      if (!answerSet.count(word.text)) bonus.push_back(word.text);
    }
    BoardLayoutMath::SortAnswers(answers);
    usedWheels_.insert(letterKey);
    return GameLevel{source, Join(answers), Join(bonus)};
  }

  const WordLists& words_;
  Prng rng_;
  std::set<std::string> usedWheels_;
  std::map<std::pair<int, int>, std::vector<std::string>> pools_;
};

bool IsLevelFileName(const std::filesystem::path& relative) {
  static const std::regex pattern(R"(World_\d+/SubWorld_\d+/Level_\d+\.json)");
  return std::regex_match(relative.generic_string(), pattern);
}

}  // namespace

std::optional<std::vector<GeneratedLevel>> GenerateLevels(const WordLists& words, const GenerationProgress& progress,
                                                           std::string& error) {
  Generator generator(words);
  const std::vector<LevelPosition> positions = ShippedLevelPositions();
  std::vector<GeneratedLevel> levels;
  levels.reserve(positions.size());
  for (const LevelPosition& position : positions) {
    auto level = generator.Make(position);
    if (!level) {
      error = "no wheel word left for " + LevelName(position);
      return std::nullopt;
    }
    levels.push_back({position, std::move(*level)});
    if (progress) progress(position, static_cast<int>(levels.size()), static_cast<int>(positions.size()));
  }
  return levels;
}

bool WriteLevels(const std::filesystem::path& levelsDir, const std::vector<GeneratedLevel>& levels,
                 std::string& error) {
  std::set<std::filesystem::path> written;
  for (const GeneratedLevel& generated : levels) {
    const auto& p = generated.position;
    const std::filesystem::path file = Utils::LevelFilePath(levelsDir, p.world, p.subWorld, p.level);
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << LevelToJson(generated.level);
    out.close();
    if (!out) {
      error = "cannot write " + file.string();
      return false;
    }
    written.insert(file.lexically_normal());
  }
  // Level files left from an earlier run would be shipped as extra levels.
  std::error_code ec;
  std::vector<std::filesystem::path> stale;
  for (auto it = std::filesystem::recursive_directory_iterator(levelsDir, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file()) continue;
    const std::filesystem::path file = it->path().lexically_normal();
    if (IsLevelFileName(file.lexically_relative(levelsDir.lexically_normal())) && !written.count(file)) {
      stale.push_back(file);
    }
  }
  for (const auto& file : stale) std::filesystem::remove(file, ec);
  return true;
}

bool GenerateLevelFiles(const std::filesystem::path& dictDir, const std::filesystem::path& blocklistDir,
                        const std::filesystem::path& levelsDir, const GenerationProgress& progress,
                        std::string& error) {
  const auto blocklist = Blocklist::Load(blocklistDir, error);
  if (!blocklist) return false;
  const auto words = WordLists::Load(dictDir, kBonusListSize, kMinWordLength, kMaxWheelLetters, *blocklist, error);
  if (!words) return false;
  const auto levels = GenerateLevels(*words, progress, error);
  if (!levels) return false;
  return WriteLevels(levelsDir, *levels, error);
}

}  // namespace Lumora::LevelGen
