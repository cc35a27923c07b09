// A level read ahead on a worker is exactly the level read on the spot, and only ever for
// the file it was read from as that file stands.
#include "content/level_preparation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/level_files_fixture.h"

namespace Lumora {
namespace {

class LevelPreparationTest : public LevelFilesFixture {
 protected:
  // Hides the fixture's four-argument Write, so the tests here name only the level. The file lands
  // at position (0, 0, l), the one LoadLevel reads.
  std::filesystem::path Write(int l, const std::string& text) { return LevelFilesFixture::Write(0, 0, l, text); }

  // What Load gives, and the problem it logs.
  struct Loaded {
    std::optional<GameLevel> level;
    std::string problem;
    std::vector<std::string> log;
  };
  // The log is emptied first, so loaded.log holds only what this load wrote. The problem is
  // fetched straight after Load, before another load can replace it.
  Loaded LoadLevel(int l) {
    log_.clear();
    Loaded loaded;
    loaded.level = Utils::Load(0, 0, l);
    loaded.problem = Utils::LastLoadProblem();
    loaded.log = log_;
    return loaded;
  }
  // Compares the level, the problem and the log, so a failed load must fail in the same way too.
  // The words are compared only when a level is there; the ASSERT has by then made sure that b has
  // one as well. A failed ASSERT leaves this helper, not the calling test.
  static void ExpectSame(const Loaded& a, const Loaded& b) {
    ASSERT_EQ(a.level.has_value(), b.level.has_value());
    if (a.level) {
      EXPECT_EQ(a.level->word, b.level->word);
      EXPECT_EQ(a.level->answers, b.level->answers);
      EXPECT_EQ(a.level->validWords, b.level->validWords);
    }
    EXPECT_EQ(a.problem, b.problem);
    EXPECT_EQ(a.log, b.log);
  }
};

TEST_F(LevelPreparationTest, APreparedLevelIsTheLevelReadOnTheSpot) {
  struct Case {
    const char* what;
    const char* text;  // nullptr: no file
  };
  const Case cases[] = {
      {"a level", R"({"word": "ate", "answers": "ate|eat|tea", "validWords": "eta"})"},
      {"no file", nullptr},
      {"not JSON", "{word"},
      {"no answers", R"({"word": "ate", "answers": "", "validWords": ""})"},
      {"an answer the wheel cannot spell", R"({"word": "ate", "answers": "ate|tee", "validWords": ""})"},
  };
  // The case index doubles as the level number, so each case has a file position of its own and
  // the "no file" case finds nothing left by an earlier one.
  for (int l = 0; l < static_cast<int>(std::size(cases)); ++l) {
    SCOPED_TRACE(cases[l].what);
    if (cases[l].text) Write(l, cases[l].text);
    // The reference is read before anything is prepared for this level.
    const Loaded direct = LoadLevel(l);
    Utils::PrepareLevel({0, 0, l});
    const std::filesystem::path file = Utils::LevelFilePath(Utils::LevelsDir(dir_), 0, 0, l);
    // Taking the result here uses up the preparation. That is why the level is prepared a second
    // time below, before LoadLevel is to consume it.
    const std::optional<Utils::LevelReadResult> taken = Utils::TakePreparedLevelFile(file);
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(taken->missing, cases[l].text == nullptr);
    Utils::PrepareLevel({0, 0, l});
    ExpectSame(LoadLevel(l), direct);
    EXPECT_FALSE(Utils::TakePreparedLevelFile(file).has_value());  // handed over once
  }
}

TEST_F(LevelPreparationTest, EveryShippedLevelOfACityReadsTheSameAhead) {
  Settings::Current().contentDir = LUMORA_SOURCE_CONTENT_DIR;
  // Walks the levels upwards until the first missing file. The ASSERT on l makes a wrong content
  // directory fail, where the loop would otherwise pass without having compared a single level.
  for (int l = 0;; ++l) {
    const std::filesystem::path file = Utils::LevelFilePath(Utils::LevelsDir(LUMORA_SOURCE_CONTENT_DIR), 0, 1, l);
    if (!std::filesystem::exists(file)) {
      ASSERT_GT(l, 0);
      break;
    }
    SCOPED_TRACE(file.string());
    Utils::PrepareLevel({0, 1, l});
    // This load can use the preparation. The next one finds it already handed over and reads the
    // file itself, so the two results come by different routes.
    const std::optional<GameLevel> ahead = Utils::Load(0, 1, l);
    const std::optional<GameLevel> onTheSpot = Utils::Load(0, 1, l);
    ASSERT_TRUE(ahead && onTheSpot);
    EXPECT_EQ(ahead->word, onTheSpot->word);
    EXPECT_EQ(ahead->answers, onTheSpot->answers);
    EXPECT_EQ(ahead->validWords, onTheSpot->validWords);
  }
}

TEST_F(LevelPreparationTest, ALevelOfAnotherPositionIsReadOnTheSpotAndThePreparedOneDropped) {
  Write(0, R"({"word": "ate", "answers": "ate|eat", "validWords": ""})");
  Write(1, R"({"word": "dog", "answers": "dog|god", "validWords": ""})");
  Utils::PrepareLevel({0, 0, 1});
  // Level 1 is prepared but level 0 is asked for; getting "dog" here would mean the preparation
  // was used without checking its position.
  const std::optional<GameLevel> other = Utils::Load(0, 0, 0);
  ASSERT_TRUE(other.has_value());
  EXPECT_EQ(other->word, "ate");
  // Preparing another position replaces the first preparation.
  Utils::PrepareLevel({0, 0, 0});
  EXPECT_FALSE(Utils::TakePreparedLevelFile(Utils::LevelFilePath(Utils::LevelsDir(dir_), 0, 0, 1)).has_value());
  const std::optional<GameLevel> dog = Utils::Load(0, 0, 1);
  ASSERT_TRUE(dog.has_value());
  EXPECT_EQ(dog->word, "dog");
}

TEST_F(LevelPreparationTest, AFileChangedAfterItsPreparationIsReadAgain) {
  const std::filesystem::path file = Write(0, R"({"word": "ate", "answers": "ate|eat", "validWords": ""})");
  Utils::PrepareLevel({0, 0, 0});
  // Without this wait the worker might read the file only after the rewrite, and the test would
  // pass without a stale preparation ever existing.
  Utils::WaitForPreparedLevel();  // the old text is read
  // (The file's time is moved on in case the clock's step would hide the rewrite.)
  Write(0, R"({"word": "dog", "answers": "dog|god", "validWords": ""})");
  std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) + std::chrono::seconds(1));
  const std::optional<GameLevel> level = Utils::Load(0, 0, 0);
  ASSERT_TRUE(level.has_value());
  EXPECT_EQ(level->word, "dog");

  // A file that appears after a preparation found none is read too.
  Utils::PrepareLevel({0, 0, 5});
  Utils::WaitForPreparedLevel();
  Write(5, R"({"word": "cat", "answers": "cat|act", "validWords": ""})");
  const std::optional<GameLevel> late = Utils::Load(0, 0, 5);
  ASSERT_TRUE(late.has_value());
  EXPECT_EQ(late->word, "cat");
}

}  // namespace
}  // namespace Lumora
