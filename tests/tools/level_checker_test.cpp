/*
 * Checks the level checker by writing small level files into a temporary folder, running
 * CheckLevels over chosen positions and comparing the problems it names. One test runs it over the
 * shipped levels instead, where no problem may turn up. The blocklist is the shipped one
 * throughout, while the second fixture adds a tiny dictionary and frequency list, so that what
 * counts as rare or common is set here. Word sources and definitions are optional arguments, and
 * most tests leave them out to look at the other rules alone.
 */
#include "tools/levelgen/level_checker.h"

#include <fstream>

#include <gtest/gtest.h>

#include "levels_test_support.h"
#include "tools/levelgen/level_json.h"
#include "tools/levelgen/level_measures.h"

namespace Lumora::LevelGen {
namespace {

// Gives each test the loaded blocklist and a levels folder that is removed afterwards. A test
// writes the files it needs and passes the positions it wants checked.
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
  // Takes raw text, so a test can also write a file that is not valid JSON.
  void WriteText(const LevelPosition& p, const std::string& text) {
    const auto file = Utils::LevelFilePath(dir_, p.world, p.subWorld, p.level);
    // An ofstream does not create folders: without this the write would fail silently and the
    // level would be reported as missing.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

  Blocklist blocklist_;
  std::filesystem::path dir_;
};

// The first city asks for 3-4 wheel letters and 3-4 answers.
constexpr LevelPosition kFirst{0, 0, 0};
// The next level of the same city, for tests that need two positions.
constexpr LevelPosition kSecond{0, 0, 1};

TEST_F(LevelCheckerTest, ShippedLevelsPass) {
  // A machine without the word sources skips the test, as the shipped levels cannot be judged
  // fully there.
  const WordSources* sources = Testing::InstalledSources();
  if (!sources) GTEST_SKIP() << "a word source (SCOWL, word frequencies, WordNet) is not installed";
  const WordDefinitions definitions = WordDefinitions::Load(Testing::ContentDir() / WordDefinitions::kFileInContent);
  const CheckReport report =
      CheckLevels(Testing::ShippedLevelsDir(), ShippedLevelPositions(), sources->blocklist(), sources, &definitions);
  // Guards against an empty pass: with no level read there would be no problems either.
  EXPECT_EQ(report.levelsChecked, static_cast<int>(ShippedLevelPositions().size()));
  EXPECT_EQ(report.measures.size(), ShippedLevelPositions().size());
  // One failure for each problem, so a single run lists all that is wrong in the shipped levels.
  for (const std::string& problem : report.problems) ADD_FAILURE() << problem;
}

TEST_F(LevelCheckerTest, AGoodLevelPasses) {
  Write(kFirst, {"tea", "ate|eat|tea", "eta"});
  // Neither word sources nor definitions are passed; the next test shows the same level failing
  // once definitions are.
  const CheckReport report = CheckLevels(dir_, {kFirst}, blocklist_);
  EXPECT_TRUE(report.Passed()) << (report.problems.empty() ? "" : report.problems[0]);
  EXPECT_EQ(report.levelsChecked, 1);
}

TEST_F(LevelCheckerTest, AnAnswerWithoutAMeaningFailsAndABonusWordNeedsNone) {
  // Beside the levels folder, where no file may be that is not a level.
  std::filesystem::path file = dir_;
  // += adds to the path's text without a separator, so the file lies next to the folder and not in
  // it.
  file += ".definitions.txt";
  // "ate" has its meaning by pointing to "eat". "tea" and the bonus word "eta" are both left out,
  // yet only the answer may be reported.
  std::ofstream(file) << "ate\t@eat\neat\tverb: take in solid food\n";
  const WordDefinitions definitions = WordDefinitions::Load(file);
  // Already loaded, and TearDown removes only the levels folder, so the file is deleted here.
  std::filesystem::remove(file);
  Write(kFirst, {"tea", "ate|eat|tea", "eta"});
  const CheckReport report = CheckLevels(dir_, {kFirst}, blocklist_, nullptr, &definitions);
  ASSERT_EQ(report.problems.size(), 1u);
  EXPECT_EQ(report.problems[0],
            "World_0/SubWorld_0/Level_0: meaning: answer \"tea\" has no definition in words/definitions.txt");
}

TEST_F(LevelCheckerTest, EachBrokenRuleIsNamedWithItsLevel) {
  struct Case {
    GameLevel level;
    const char* message;
  };
  // Each message is a fragment of the expected problem. The last two go over the curve's upper
  // bound: 3 answers with 3 either way allow up to 6, so 8 fail; 3 letters with 1 either way allow
  // up to 4, so 5 fail.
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
      {{"this", "hit|his|its|shit", ""}, "blocklist: answer \"shit\" is never accepted"},
      {{"shit", "hit|his|its", ""}, "blocklist: wheel word \"shit\" is never accepted"},
      // Forms no list spells out are refused with their word.
      {{"draped", "ape|pea|red", "raped"}, "blocklist: bonus word \"raped\" is never accepted"},
      {{"docked", "doc|cod|deck", "cocked"}, "blocklist: bonus word \"cocked\" is never accepted"},
      {{"damn", "and|man|mad|damn", ""}, "never an answer: answer \"damn\" may only be a bonus word"},
      {{"teas", "ate|eat|sat|sea|set|tea|east|seat", ""}, "curve: 8 answers, the curve asks for 3 (3 either way)"},
      {{"steam", "mat|eat|tea", ""}, "curve: 5 wheel letters, the curve asks for 3 (1 either way)"},
  };
  for (const Case& c : cases) {
    // Every case replaces the same file, so no level of an earlier case is left to add problems.
    Write(kFirst, c.level);
    const CheckReport report = CheckLevels(dir_, {kFirst}, blocklist_);
    bool found = false;
    // Any of the problems may match, as a level can break more than one rule: "docked" is there
    // for its bonus word, but its 6 letters are also more than the curve allows.
    for (const std::string& problem : report.problems) found = found || problem.find(c.message) != std::string::npos;
    EXPECT_TRUE(found) << "expected \"" << c.message << "\" for answers " << c.level.answers << "; got "
                       << (report.problems.empty() ? "no problem" : report.problems[0]);
  }
}

TEST_F(LevelCheckerTest, NeverAnAnswerWordsPassAsBonusWords) {
  Write(kFirst, {"damn", "and|man|mad", "dam|damn"});
  const CheckReport report = CheckLevels(dir_, {kFirst}, blocklist_);
  // Looks only for the blocklist's own messages instead of asking for a full pass, so other rules
  // have no say in this test.
  for (const std::string& problem : report.problems) {
    EXPECT_EQ(problem.find("never"), std::string::npos) << problem;
    EXPECT_EQ(problem.find("blocklist"), std::string::npos) << problem;
  }
}

// A small world of words: "tea" and "eat" are common, "steam" too; "eta" and "mat" are
// in no frequency list.
class LevelMeasuresTest : public LevelCheckerTest {
 protected:
  // The base fixture goes first, because the word lists are loaded through its blocklist.
  void SetUp() override {
    LevelCheckerTest::SetUp();
    dict_ = Testing::TestTempDir("lumora_checker_dict");
    std::ofstream(dict_ / "english-words.10")
        << "tea\neat\nate\neta\nmat\nmeat\nteam\nsteam\nseam\nsea\nteams\nmates\n";
    std::string error;
    auto lists = WordLists::Load(dict_, 70, 3, 7, blocklist_, error);
    ASSERT_TRUE(lists) << error;
    WordFrequencies frequencies;
    for (const char* word : {"tea", "eat", "steam", "team", "meat", "sea", "seam", "ate", "teams", "mates"})
      frequencies.Add(word);
    // The lists and frequencies are moved in, so the locals must not be used after this.
    sources_.emplace(blocklist_, std::move(*lists), std::move(frequencies), std::nullopt);
  }
  void TearDown() override {
    std::filesystem::remove_all(dict_);
    LevelCheckerTest::TearDown();
  }
  std::filesystem::path dict_;
  std::optional<WordSources> sources_;
};

// "eta" is in the dictionary but has no frequency, which makes it rare; "ate" and "eat" have one
// and pass.
TEST_F(LevelMeasuresTest, AnswersRarerThanTheCurveAllowsAreRefused) {
  Write(kFirst, {"tea", "ate|eat|eta", ""});
  const CheckReport report = CheckLevels(dir_, {kFirst}, blocklist_, &*sources_);
  ASSERT_FALSE(report.problems.empty());
  EXPECT_NE(report.problems[0].find("curve: answer \"eta\" is rarer than the"), std::string::npos)
      << report.problems[0];
  // A level that fails the check is still measured.
  ASSERT_EQ(report.measures.size(), 1u);
  EXPECT_EQ(report.measures[0].rareAnswers, std::vector<std::string>{"eta"});
}

TEST_F(LevelMeasuresTest, CommonLongBonusWordsAndRefusedWordsAreCounted) {
  // "steam" and "teams" are common and long but bonus only, while the rarer "mat" is an
  // answer; "seam" and "mates" are real, frequent words the level refuses.
  const GameLevel level{"steams", "mat|eat|tea", "steam|teams|meat|team|sea|ate|eta"};
  // Measured straight from the struct, with no file and no rules applied.
  const LevelMeasures m = MeasureLevel(kFirst, level, *sources_);
  // Letters count with their repeats: both s's of "steams" are in the 6.
  EXPECT_EQ(m.letters, 6);
  EXPECT_EQ(m.answers, 3);
  // "meat" and "team" are bonus only and frequent as well, but with 4 letters they are too short
  // to count.
  EXPECT_EQ(m.commonLongBonusOnly, (std::vector<std::string>{"steam", "teams"}));
  // Both can be spelled from the wheel and are neither answers nor bonus words. They come back in
  // alphabetical order, not in the dictionary file's, where "seam" is first.
  EXPECT_EQ(m.refusedWords, (std::vector<std::string>{"mates", "seam"}));
  EXPECT_EQ(m.rareAnswers, std::vector<std::string>{"mat"});
  // "mat" has no frequency, so it takes the size of the list as its rank.
  EXPECT_EQ(m.rarestAnswerRank, static_cast<int>(sources_->frequencies().Size()));

  const std::string table = WorldTable({m});
  EXPECT_NE(table.find("common 5+ bonus only"), std::string::npos) << table;
  EXPECT_NE(table.find("\nall"), std::string::npos) << table;
  EXPECT_NE(CurveTable({m}).find("0/0"), std::string::npos);
}

TEST_F(LevelCheckerTest, AnagramWheelsAreTheSamePuzzle) {
  Write(kFirst, {"tea", "ate|eat|tea", ""});
  Write(kSecond, {"eat", "ate|eat|tea", ""});
  const CheckReport report = CheckLevels(dir_, {kFirst, kSecond}, blocklist_);
  // Exactly one problem: the later level is blamed and names the earlier one, which is not
  // reported itself.
  ASSERT_EQ(report.problems.size(), 1u);
  EXPECT_EQ(
      report.problems[0],
      "World_0/SubWorld_0/Level_1: repeated wheel: wheel \"eat\" repeats the letters of World_0/SubWorld_0/Level_0");
}

TEST_F(LevelCheckerTest, UnreadableRowsOnTheGameBoardFail) {
  // Twenty-six seven-letter rows cannot stay 26 px tall on the 440 x 340 board (the
  // repeats are reported too; the layout rule is what matters here).
  const std::string wheel = "abcdefg";
  std::string answers = wheel;
  // Starts at 1 because the string already holds the first row, which makes 26 in all.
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
  // The first position gets no file at all, the second a broken one, and the third file is a good
  // level at a position that is not asked for.
  WriteText(kSecond, "{ not json");
  WriteText({3, 3, 40}, LevelToJson({"tea", "ate|eat|tea", ""}));
  const CheckReport report = CheckLevels(dir_, {kFirst, kSecond}, blocklist_);
  // Compares the whole list, so the order counts too: the asked positions in turn, then the extra
  // file.
  EXPECT_EQ(report.problems,
            (std::vector<std::string>{
                "World_0/SubWorld_0/Level_0: missing: file not found",
                "World_0/SubWorld_0/Level_1: unreadable: not a valid JSON object",
                "World_3/SubWorld_3/Level_40.json: unexpected file: not one of the shipped level positions"}));
  // Missing, unreadable and unexpected files do not count as checked levels.
  EXPECT_EQ(report.levelsChecked, 0);
}

}  // namespace
}  // namespace Lumora::LevelGen
