// The record of play after a scripted session equals what was played: every count from the
// game screen's real input path, the time from the frames stepped, the panel's rows from them.
#include "game_screen_fixture.h"
#include "screens/game_economy.h"
#include "screens/statistics_dialog.h"
#include "storage/play_statistics.h"

namespace Lumora {
namespace {

using StatisticsTest = GameScreenFixture;

TEST_F(StatisticsTest, ASessionOnTheFirstLevelIsRecordedAsPlayed) {
  OpenLevel(0, 0, 0);
  Type("eta");  // the level's bonus word
  Click(*engine.Find(GameEconomy::kHintButtonName));
  for (const std::string& answer : WordRegion::instance->answers) Type(answer);
  ASSERT_TRUE(Controller()->IsComplete());
  Frames(90 * 60);  // a minute and a half on the win card
  SceneFlow::ShowHome(engine);
  Settle();

  const PlayStatisticsRecord record = PlayStatistics::Read();
  EXPECT_EQ(record.levelsFinished, 1);
  EXPECT_EQ(record.wordsFound, 3);
  EXPECT_EQ(record.bonusWordsFound, 1);
  EXPECT_EQ(record.hintsUsed, 1);
  EXPECT_EQ(record.chosenLettersBought, 0);
  EXPECT_EQ(record.longestWord, "ETA");  // the first word found of the longest length
  // The game screen's time: the minute and a half, and the frames of typing and fading around it.
  EXPECT_GE(record.secondsPlayed, 90);
  EXPECT_LE(record.secondsPlayed, 92);

  const auto rows = StatisticsDialog::Rows();
  const auto row = [&](const std::string& label) {
    for (const auto& [name, value] : rows)
      if (name == label) return value;
    return std::string("(no row)");
  };
  EXPECT_EQ(row("Levels finished"), "1");
  EXPECT_EQ(row("Time played"), "1 min");
  EXPECT_EQ(row("Cities done"), "0 of 30");
}

TEST(PlayTimeTextTest, ReadsAsAPersonWouldSayIt) {
  const std::pair<int, const char*> cases[] = {{0, "0 s"},           {59, "59 s"},
                                               {60, "1 min"},        {3599, "59 min"},
                                               {3600, "1 h 00 min"}, {3 * 3600 + 7 * 60 + 5, "3 h 07 min"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(StatisticsDialog::PlayTimeText(seconds), text) << seconds;
}

}  // namespace
}  // namespace Lumora
