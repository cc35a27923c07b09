#include "tools/levelgen/level_generator.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "levels_test_support.h"
#include "tools/levelgen/level_catalogue.h"
#include "tools/levelgen/prng.h"

namespace Lumora::LevelGen {
namespace {

std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

TEST(LevelGeneratorTest, RegeneratingGivesTheShippedFilesByteForByte) {
  if (!std::filesystem::exists(WordLists::kDefaultDir)) GTEST_SKIP() << "SCOWL word lists are not installed";
  const auto out = Testing::TestTempDir("lumora_levelgen");
  std::string error;
  int lastDone = 0;
  ASSERT_TRUE(GenerateLevelFiles(WordLists::kDefaultDir, Blocklist::DefaultDir(), out,
                                 [&](const LevelPosition&, int done, int) { lastDone = done; }, error))
      << error;
  const auto positions = ShippedLevelPositions();
  EXPECT_EQ(lastDone, static_cast<int>(positions.size()));

  for (const LevelPosition& p : positions) {
    const auto generated = Utils::LevelFilePath(out, p.world, p.subWorld, p.level);
    const auto shipped = Utils::LevelFilePath(Testing::ShippedLevelsDir(), p.world, p.subWorld, p.level);
    ASSERT_TRUE(std::filesystem::exists(generated)) << LevelName(p);
    EXPECT_EQ(ReadBytes(generated), ReadBytes(shipped)) << LevelName(p) << " differs from the shipped file";
  }
  std::filesystem::remove_all(out);
}

TEST(LevelGeneratorTest, WritingRemovesStaleLevelFilesButKeepsOthers) {
  const auto out = Testing::TestTempDir("lumora_levelgen");
  const auto stale = Utils::LevelFilePath(out, 9, 0, 0);
  std::filesystem::create_directories(stale.parent_path());
  std::ofstream(stale) << "{}";
  std::ofstream(out / "notes.txt") << "kept";

  std::string error;
  const std::vector<GeneratedLevel> levels{{{0, 0, 0}, GameLevel{"tea", "ate|eat|tea", "eta"}}};
  ASSERT_TRUE(WriteLevels(out, levels, error)) << error;
  EXPECT_FALSE(std::filesystem::exists(stale));
  EXPECT_TRUE(std::filesystem::exists(out / "notes.txt"));
  EXPECT_EQ(ReadBytes(Utils::LevelFilePath(out, 0, 0, 0)),
            "{\n  \"word\": \"tea\",\n  \"answers\": \"ate|eat|tea\",\n  \"validWords\": \"eta\"\n}\n");
  std::filesystem::remove_all(out);
}

TEST(LevelGeneratorTest, TooFewWordsForTheLevelsIsAnErrorNotAPartialSet) {
  const auto dict = Testing::TestTempDir("lumora_levelgen_dict");
  std::ofstream(dict / "english-words.10") << "are\near\nera\n";
  std::string error;
  Blocklist none;
  const auto words = WordLists::Load(dict, 70, 3, 7, none, error);
  ASSERT_TRUE(words) << error;
  EXPECT_FALSE(GenerateLevels(*words, {}, error));
  EXPECT_NE(error.find("World_0/SubWorld_0/Level_"), std::string::npos) << error;
  std::filesystem::remove_all(dict);
}

TEST(LevelGeneratorTest, PrngIsFixedBySeedAndStaysBelowItsBound) {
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
