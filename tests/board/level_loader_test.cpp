/*
 * Writes level files into a temporary content folder, loads them by their three indices and checks
 * both the result and the log. A broken level must give an empty result and one log line with the
 * path and the reason. The last test leaves the temporary folder and loads a level from the real
 * content.
 */
#include "content/level_loader.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/level_files_fixture.h"

namespace Lumora {
namespace {

using LevelLoaderTest = LevelFilesFixture;

TEST_F(LevelLoaderTest, ResourcePathUsesPlainDecimalIndices) {
  EXPECT_EQ(Utils::LevelResourcePath(0, 2, 7), "World_0/SubWorld_2/Level_7");
  EXPECT_EQ(Utils::LevelResourcePath(5, 4, 17), "World_5/SubWorld_4/Level_17");
  EXPECT_EQ(Utils::LevelFilePath("/c/levels", 1, 0, 3),
            std::filesystem::path("/c/levels/World_1/SubWorld_0/Level_3.json"));
}

TEST_F(LevelLoaderTest, LoadsTheThreeFieldsOfTheLevelAtItsPosition) {
  // The space after "tea" must survive loading, and the unknown field "extra" is ignored.
  Write(0, 2, 7, R"({"word":"tea ","answers":"tea|eat|ate","validWords":"eta","extra":1})");
  const auto level = Utils::Load(0, 2, 7);
  ASSERT_TRUE(level);
  EXPECT_EQ(level->word, "tea ");
  EXPECT_EQ(level->answers, "tea|eat|ate");
  EXPECT_EQ(level->validWords, "eta");
  EXPECT_TRUE(log_.empty());
}

// An empty validWords is accepted, while a missing one is an error, as the table in the next test
// shows.
TEST_F(LevelLoaderTest, EmptyBonusListIsAValidLevel) {
  Write(0, 0, 0, R"({"word":"are","answers":"are|ear|era","validWords":""})");
  EXPECT_TRUE(Utils::Load(0, 0, 0));
}

TEST_F(LevelLoaderTest, BrokenLevelsGiveNothingAndNameTheFile) {
  struct Case {
    const char* name;
    const char* text;  // nullptr: no file at all
    const char* reason;
  };
  // Each reason is a piece of text searched for in the log line. "EAT" repeats "eat", so answers
  // are compared without regard to case; "tee" needs two e's and the wheel "tea" has one.
  const Case cases[] = {
      {"missing file", nullptr, "not found"},
      {"bad JSON", R"({"word":"abc","answers":)", "JSON"},
      {"not an object", R"(["abc"])", "JSON"},
      {"empty file", "", "JSON"},
      {"no word", R"({"answers":"abc","validWords":""})", "\"word\""},
      {"no answers field", R"({"word":"abc","validWords":""})", "\"answers\""},
      {"no validWords", R"({"word":"abc","answers":"abc"})", "\"validWords\""},
      {"word not text", R"({"word":3,"answers":"abc","validWords":""})", "\"word\""},
      {"no answers", R"({"word":"abc","answers":"||","validWords":"cab"})", "no answers"},
      // Levels that read but could never be finished.
      {"answer twice", R"({"word":"tea","answers":"ate|eat|EAT","validWords":""})", "answer \"EAT\" is there twice"},
      {"answer off the wheel", R"({"word":"tea","answers":"ate|tee","validWords":""})",
       "answer \"tee\" cannot be spelled from the wheel \"tea\""},
  };
  int level = 0;
  for (const Case& c : cases) {
    log_.clear();
    // Each case has its own level index, so no file from an earlier case is in the way. Without
    // text only the path is worked out and nothing is written, which is the missing-file case.
    const auto file = c.text ? Write(1, 1, level, c.text) : Utils::LevelFilePath(Utils::LevelsDir(dir_), 1, 1, level);
    EXPECT_FALSE(Utils::Load(1, 1, level)) << c.name;
    ASSERT_EQ(log_.size(), 1u) << c.name;
    EXPECT_NE(log_[0].find(file.string()), std::string::npos) << c.name << ": " << log_[0];
    EXPECT_NE(log_[0].find(c.reason), std::string::npos) << c.name << ": " << log_[0];
    EXPECT_EQ(Utils::LastLoadProblem(), log_[0]);
    ++level;
  }
}

TEST_F(LevelLoaderTest, AHundredMegabyteFileIsRefusedUnread) {
  const auto file = Write(0, 0, 0, R"({"word":"are","answers":"are|ear|era","validWords":"")");
  // 100 << 20 is 104857600, the byte count expected in the message.
  std::filesystem::resize_file(file, 100u << 20);  // sparse: nothing to read but zeros
  EXPECT_FALSE(Utils::Load(0, 0, 0));
  ASSERT_EQ(log_.size(), 1u);
  EXPECT_NE(log_[0].find(file.string() + ": file is 104857600 bytes, larger than the 1 MiB"), std::string::npos)
      << log_[0];
  // A file of exactly the limit passes the size check; the JSON error shows that it was read.
  std::filesystem::resize_file(file, Utils::kMaxLevelFileBytes);  // the largest that is read (and fails as JSON)
  log_.clear();
  EXPECT_FALSE(Utils::Load(0, 0, 0));
  EXPECT_NE(log_.at(0).find("JSON"), std::string::npos);
}

// A path that exists but is a directory must fail with one log line, like the other broken levels.
TEST_F(LevelLoaderTest, ADirectoryInPlaceOfTheFileIsMissing) {
  std::filesystem::create_directories(Utils::LevelFilePath(Utils::LevelsDir(dir_), 0, 0, 0));
  EXPECT_FALSE(Utils::Load(0, 0, 0));
  ASSERT_EQ(log_.size(), 1u);
}

TEST_F(LevelLoaderTest, ShippedFirstLevelLoads) {
  // The environment variable wins over the folder set at build time. TearDown restores the setting
  // and deletes only dir_, so the shipped content is left alone.
  const char* content = std::getenv("LUMORA_CONTENT_DIR");
  Settings::Current().contentDir = content ? content : LUMORA_SOURCE_CONTENT_DIR;
  const auto level = Utils::Load(0, 0, 0);
  ASSERT_TRUE(level);
  EXPECT_FALSE(level->answers.empty());
}

}  // namespace
}  // namespace Lumora
