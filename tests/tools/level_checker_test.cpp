#include "tools/levelgen/level_checker.h"

#include <fstream>

#include <gtest/gtest.h>

#include "levels_test_support.h"
#include "tools/levelgen/level_json.h"

namespace Lumora::LevelGen {
namespace {

class LevelCheckerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    auto loaded = Blocklist::Load(Blocklist::DefaultDir(), error);
    ASSERT_TRUE(loaded) << error;
    blocklist_ = *loaded;
    dir_ = Testing::TestTempDir("lumora_checker");
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  void Write(const LevelPosition& p, const GameLevel& level) { WriteText(p, LevelToJson(level)); }
  void WriteText(const LevelPosition& p, const std::string& text) {
    const auto file = Utils::LevelFilePath(dir_, p.world, p.subWorld, p.level);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

  Blocklist blocklist_;
  std::filesystem::path dir_;
};

// The first city asks for 3-4 wheel letters and 3-4 answers.
constexpr LevelPosition kFirst{0, 0, 0};
constexpr LevelPosition kSecond{0, 0, 1};

TEST_F(LevelCheckerTest, ShippedLevelsPass) {
  const CheckReport report = CheckLevels(Testing::ShippedLevelsDir(), ShippedLevelPositions(), blocklist_);
  EXPECT_EQ(report.levelsChecked, static_cast<int>(ShippedLevelPositions().size()));
  for (const std::string& problem : report.problems) ADD_FAILURE() << problem;
}

TEST_F(LevelCheckerTest, AGoodLevelPasses) {
  Write(kFirst, {"tea", "ate|eat|tea", "eta"});
  const CheckReport report = CheckLevels(dir_, {kFirst}, blocklist_);
  EXPECT_TRUE(report.Passed()) << (report.problems.empty() ? "" : report.problems[0]);
  EXPECT_EQ(report.levelsChecked, 1);
}

TEST_F(LevelCheckerTest, EachBrokenRuleIsNamedWithItsLevel) {
  struct Case {
    GameLevel level;
    const char* message;
  };
  const Case cases[] = {
      {{"tea", "ate|eat|t-a", ""}, "World_0/SubWorld_0/Level_0: letters: answer \"t-a\""},
      {{"te4", "ate|eat|tea", ""}, "letters: wheel word \"te4\""},
      {{"tea", "ate|eat|tee", ""}, "wheel: answer \"tee\" cannot be spelled from the wheel"},
      {{"tea", "ate|eat|tea", "eel"}, "wheel: bonus word \"eel\""},
      {{"teas", "ate|eat|tea|at", ""}, "length: answer \"at\""},
      {{"tea", "ate|eat|EAT", ""}, "duplicate: answer \"EAT\" repeats"},
      {{"tea", "ate|eat|tea", "eta|eta"}, "duplicate: bonus word \"eta\" repeats"},
      {{"tea", "ate|eat|tea", "Eta"}, "bonus case: bonus word \"Eta\""},
      {{"tea", "ate|eat|tea", "eat"}, "bonus is answer: bonus word \"eat\""},
      {{"this", "hit|his|its|shit", ""}, "blocklist: answer \"shit\" is blocked"},
      {{"shit", "hit|his|its", ""}, "blocklist: wheel word \"shit\""},
      {{"teas", "ate|eat|sat|sea|tea", ""}, "difficulty: 5 answers, the city needs 3-4"},
      {{"steam", "mat|eat|tea", ""}, "difficulty: 5 wheel letters, the city needs 3-4"},
  };
  for (const Case& c : cases) {
    Write(kFirst, c.level);
    const CheckReport report = CheckLevels(dir_, {kFirst}, blocklist_);
    bool found = false;
    for (const std::string& problem : report.problems) found = found || problem.find(c.message) != std::string::npos;
    EXPECT_TRUE(found) << "expected \"" << c.message << "\" for answers " << c.level.answers << "; got "
                       << (report.problems.empty() ? "no problem" : report.problems[0]);
  }
}

TEST_F(LevelCheckerTest, AnagramWheelsAreTheSamePuzzle) {
  Write(kFirst, {"tea", "ate|eat|tea", ""});
  Write(kSecond, {"eat", "ate|eat|tea", ""});
  const CheckReport report = CheckLevels(dir_, {kFirst, kSecond}, blocklist_);
  ASSERT_EQ(report.problems.size(), 1u);
  EXPECT_EQ(report.problems[0],
            "World_0/SubWorld_0/Level_1: repeated wheel: wheel \"eat\" repeats the letters of World_0/SubWorld_0/Level_0");
}

TEST_F(LevelCheckerTest, UnreadableRowsOnTheGameBoardFail) {
  // Twenty-six seven-letter rows cannot stay 26 px tall on the 440 x 340 board (the
  // repeats are reported too; the layout rule is what matters here).
  const std::string wheel = "abcdefg";
  std::string answers = wheel;
  for (int i = 1; i < 26; ++i) answers += "|" + wheel;
  Write({5, 4, 0}, {wheel, answers, ""});
  const CheckReport report = CheckLevels(dir_, {{5, 4, 0}}, blocklist_);
  bool layout = false;
  for (const std::string& problem : report.problems) {
    layout = layout || problem.find("World_5/SubWorld_4/Level_0: layout: cells of") != std::string::npos;
  }
  EXPECT_TRUE(layout);
}

TEST_F(LevelCheckerTest, MissingUnreadableAndExtraFilesAreReported) {
  WriteText(kSecond, "{ not json");
  WriteText({3, 3, 40}, LevelToJson({"tea", "ate|eat|tea", ""}));
  const CheckReport report = CheckLevels(dir_, {kFirst, kSecond}, blocklist_);
  EXPECT_EQ(report.problems,
            (std::vector<std::string>{
                "World_0/SubWorld_0/Level_0: missing: file not found",
                "World_0/SubWorld_0/Level_1: unreadable: not a valid JSON object",
                "World_3/SubWorld_3/Level_40.json: unexpected file: not one of the shipped level positions"}));
  EXPECT_EQ(report.levelsChecked, 0);
}

}  // namespace
}  // namespace Lumora::LevelGen
