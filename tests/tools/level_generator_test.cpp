/*
 * Holds the level generator to two measures: the content the game ships, and tiny dictionaries
 * written to a temporary folder whose right result can be worked out by hand. The full
 * regeneration and the check of accepted words need the installed word sources and skip without
 * them, while the check of the last level reads only shipped files. The dictionary tests go
 * through the stages in order: lists and blocklist give the words, those and the frequencies give
 * the sources, and the sources give the levels. The random generator is checked too, on its own.
 */
#include "tools/levelgen/level_generator.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "content/board_layout.h"
#include "content/word_definitions.h"
#include "levels_test_support.h"
#include "storage/cutils_lists.h"
#include "tools/levelgen/daily_plan.h"
#include "tools/levelgen/level_catalogue.h"
#include "tools/levelgen/level_measures.h"
#include "tools/levelgen/prng.h"

namespace Lumora::LevelGen {
namespace {

// Binary mode keeps line endings as they are on disk. A file that cannot be opened reads as an
// empty string, so two absent files would compare equal; the loops over levels and days therefore
// assert that the generated file exists before comparing.
std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

TEST(LevelGeneratorTest, RegeneratingGivesTheShippedFilesByteForByte) {
  if (!Testing::InstalledSources()) GTEST_SKIP() << "a word source (SCOWL, word frequencies, WordNet) is not installed";
  const auto out = Testing::TestTempDir("lumora_levelgen");
  std::string error;
  int lastDone = 0;
  // All three outputs lie under the temporary folder, so a run never writes over the shipped
  // content it is compared with.
  const GenerationOutputs outputs{out / "levels", out / WordDefinitions::kFileInContent,
                                  DailyCatalogue::Folder(out)};
  // The default source paths are the ones InstalledSources() loads, so the skip above covers what
  // this call reads. The callback keeps only the latest count.
  ASSERT_TRUE(GenerateLevelFiles(
      WordSourcePaths{}, outputs, [&](const LevelPosition&, int done, int) { lastDone = done; }, error))
      << error;
  const auto positions = ShippedLevelPositions();
  // The last progress report must equal the number of positions. As lastDone starts at 0, a
  // callback that is never called fails here as well.
  EXPECT_EQ(lastDone, static_cast<int>(positions.size()));

  for (const LevelPosition& p : positions) {
    const auto generated = Utils::LevelFilePath(outputs.levelsDir, p.world, p.subWorld, p.level);
    const auto shipped = Utils::LevelFilePath(Testing::ShippedLevelsDir(), p.world, p.subWorld, p.level);
    ASSERT_TRUE(std::filesystem::exists(generated)) << LevelName(p);
    EXPECT_EQ(ReadBytes(generated), ReadBytes(shipped)) << LevelName(p) << " differs from the shipped file";
  }
  // Compared inside EXPECT_TRUE, so a mismatch prints the short message and not the whole of both
  // files.
  EXPECT_TRUE(ReadBytes(outputs.definitionsFile) == ReadBytes(Testing::ContentDir() / WordDefinitions::kFileInContent))
      << "the definitions differ from the shipped file";
  const DailyCatalogue catalogue = ShippedDailyCatalogue();
  EXPECT_EQ(ReadBytes(DailyCatalogue::Folder(out) / DailyCatalogue::kCatalogueFile),
            ReadBytes(DailyCatalogue::Folder(Testing::ContentDir()) / DailyCatalogue::kCatalogueFile));
  // Both ends are included: a catalogue from day 10 to day 12 means three files. The range is the
  // shipped catalogue's, so a day that was not generated fails the existence check.
  for (std::int64_t day = catalogue.FirstDay(); day <= catalogue.LastDay(); ++day) {
    const auto generated = DailyCatalogue::LevelFile(out, day);
    ASSERT_TRUE(std::filesystem::exists(generated)) << generated;
    EXPECT_EQ(ReadBytes(generated), ReadBytes(DailyCatalogue::LevelFile(Testing::ContentDir(), day)))
        << generated.filename() << " differs from the shipped file";
  }
  std::filesystem::remove_all(out);
}

// Every real word the wheel spells is taken, as an answer or a bonus word, except the
// never-accepted ones; no answer is a never-an-answer word or outside the most frequent.
TEST(LevelGeneratorTest, ShippedLevelsAcceptEveryRealWordButTheOffensive) {
  const WordSources* sources = Testing::InstalledSources();
  if (!sources) GTEST_SKIP() << "a word source is not installed";
  for (const LevelPosition& p : ShippedLevelPositions()) {
    const auto read =
        Utils::ReadLevelFile(Utils::LevelFilePath(Testing::ShippedLevelsDir(), p.world, p.subWorld, p.level));
    ASSERT_TRUE(read.level) << LevelName(p);
    const LevelMeasures m = MeasureLevel(p, *read.level, *sources);
    for (const std::string& word : m.refusedWords) {
      EXPECT_TRUE(sources->blocklist().IsNeverAccepted(word)) << LevelName(p) << " refuses " << word;
    }
    // gtest evaluates the streamed message only when the check fails, so front() is not reached on
    // an empty list, here or in the next check.
    EXPECT_TRUE(m.rareAnswers.empty()) << LevelName(p) << " has a rare answer " << m.rareAnswers.front();
    EXPECT_TRUE(m.commonLongBonusOnly.empty()) << LevelName(p) << " leaves " << m.commonLongBonusOnly.front();
    for (const std::string& answer : CUtils::BuildListFromString(read.level->answers)) {
      EXPECT_TRUE(sources->AnswerRank(answer)) << LevelName(p) << ": " << answer << " should not be an answer";
    }
  }
}

// The longest row of the very last level, the word the whole journey ends on, is the
// journey itself.
TEST(LevelGeneratorTest, TheLastLevelEndsOnTheWordJourney) {
  const LevelPosition last = ShippedLevelPositions().back();
  const auto read =
      Utils::ReadLevelFile(Utils::LevelFilePath(Testing::ShippedLevelsDir(), last.world, last.subWorld, last.level));
  ASSERT_TRUE(read.level) << LevelName(last);
  std::vector<std::string> answers = CUtils::BuildListFromString(read.level->answers);
  // The order in the file is not relied on: sorting puts the answers in board order, where the
  // last one is the bottom row.
  BoardLayoutMath::SortAnswers(answers);
  ASSERT_FALSE(answers.empty());
  EXPECT_EQ(answers.back(), "journey") << read.level->answers;
}

// The most frequent words become answers; a never-an-answer word stays a bonus word and a
// never-accepted one is nowhere.
TEST(LevelGeneratorTest, AnswersAreTheCommonestWordsAndTiersAreKept) {
  const auto dict = Testing::TestTempDir("lumora_levelgen_dict");
  // All eight words can be spelled with the letters d, o, e and s, so one wheel offers them all.
  // Without sod and ods, six remain that may be answers, more than the three the level needs.
  std::ofstream(dict / "english-words.10") << "does\ndose\ndoe\node\nodes\n";
  std::ofstream(dict / "english-words.35") << "sod\ndos\nods\n";
  std::string error;
  Blocklist blocklist;
  blocklist.AddNeverAnswer("sod");
  blocklist.AddNeverAccepted("ods");
  auto words = WordLists::Load(dict, 70, 3, 7, blocklist, error);
  ASSERT_TRUE(words) << error;
  WordFrequencies frequencies;
  // Add gets nothing but the word, so the order of the calls carries the frequency, commonest
  // first. With sod in third place, frequency alone would make it the third answer; only its tier
  // keeps it out.
  for (const char* word : {"does", "dose", "sod", "doe", "ode", "odes", "dos", "ods"}) frequencies.Add(word);
  const WordSources sources(blocklist, std::move(*words), std::move(frequencies), std::nullopt);
  EXPECT_FALSE(sources.AnswerRank("sod"));
  EXPECT_FALSE(sources.AnswerRank("ods"));

  // Asks for the first position alone. The six usable words could not fill the whole journey,
  // which is what the next test relies on.
  const auto levels = GenerateLevels(sources, {}, error, {{0, 0, 0}});
  ASSERT_TRUE(levels) << error;
  const GameLevel& level = levels->front().level;
  const auto answers = CUtils::BuildListFromString(level.answers);
  const auto bonus = CUtils::BuildListFromString(level.validWords);
  const auto has = [](const std::vector<std::string>& list, const char* word) {
    return std::find(list.begin(), list.end(), word) != list.end();
  };
  EXPECT_EQ(answers.size(), 3u) << level.answers;  // the first level asks for three
  EXPECT_TRUE(has(answers, "does") && has(answers, "dose")) << level.answers;
  EXPECT_TRUE(has(bonus, "sod")) << level.validWords;
  EXPECT_FALSE(has(answers, "ods") || has(bonus, "ods")) << level.validWords;
  std::filesystem::remove_all(dict);
}

TEST(LevelGeneratorTest, TooFewWordsForTheLevelsIsAnErrorNotAPartialSet) {
  const auto dict = Testing::TestTempDir("lumora_levelgen_dict");
  // Three anagrams are enough for at most the first level, which asks for three answers, so
  // generating the whole set has to run out of words.
  std::ofstream(dict / "english-words.10") << "are\near\nera\n";
  std::string error;
  Blocklist none;
  auto words = WordLists::Load(dict, 70, 3, 7, none, error);
  ASSERT_TRUE(words) << error;
  WordFrequencies frequencies;
  for (const char* word : {"are", "ear", "era"}) frequencies.Add(word);
  const WordSources sources(none, std::move(*words), std::move(frequencies), std::nullopt);
  EXPECT_FALSE(GenerateLevels(sources, {}, error));
  // The level's number is left out of the expected text, because the test does not fix at which
  // level of the first sub-world the words run out.
  EXPECT_NE(error.find("World_0/SubWorld_0/Level_"), std::string::npos) << error;
  std::filesystem::remove_all(dict);
}

TEST(LevelGeneratorTest, PrngIsFixedBySeedAndStaysBelowItsBound) {
  // a and b share a seed and must agree on every draw. For c one differing draw in a hundred is
  // enough, since unrelated streams still agree by chance about once in seven.
  Prng a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const uint64_t value = a.Below(7);
    EXPECT_EQ(value, b.Below(7));
    EXPECT_LT(value, 7u);
    differs = differs || value != c.Below(7);
  }
  EXPECT_TRUE(differs);
  // SplitMix64's published first output for seed 0.
  EXPECT_EQ(Prng(0).Next(), 0xE220A8397B1DCDAFull);
}

}  // namespace
}  // namespace Lumora::LevelGen
