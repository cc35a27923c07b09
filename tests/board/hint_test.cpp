// Hints: free reveals of the next hidden letter of the shortest unfound answer, saved,
// counted per level, able to complete the level; and the rewarded-video hint.
#include <algorithm>

#include "board_fixture.h"
#include "engine/analytics_service.h"
#include "fake_rewarded_ads.h"

namespace Lumora::BoardTest {
namespace {

class HintTest : public BoardFixture {
 protected:
  int Played(std::string_view clip) const {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), std::string(AudioClip::Resolve(clip))));
  }
  std::vector<std::string> AllShown() const {
    std::vector<std::string> rows;
    for (const LineWord* row : board->lines) rows.push_back(Shown(row));
    return rows;
  }
};

TEST_F(HintTest, ActCatTacTheFirstHintsFinishActThenTheFourthStartsCat) {
  Load("act|cat|tac");
  board->HintClick();
  EXPECT_EQ(AllShown(), (std::vector<std::string>{"A..", "...", "..."}));
  EXPECT_EQ(StoredProgress(), (std::vector<std::string>{"100", "000", "000"}));
  board->HintClick();
  board->HintClick();
  EXPECT_TRUE(Row(0)->isShown);
  EXPECT_EQ(StoredProgress(), (std::vector<std::string>{"111", "000", "000"}));
  board->HintClick();
  EXPECT_EQ(AllShown(), (std::vector<std::string>{"ACT", "C..", "..."}));
  EXPECT_EQ(Prefs::GetNumHint(0, 0, 0), 4);
  EXPECT_EQ(Played(WordRegion::LETTER_REVEALED_SOUND), 4);
  EXPECT_EQ(Played(AudioClip::kButtonDefault), 4);  // the button sound, "Default"
  EXPECT_EQ(controller->completions, 0);
}

TEST_F(HintTest, RightToLeftStartsAtTheLastCellAndTheFirstCellFinishesTheRow) {
  ConfigController::Config.isWordRightToLeft = true;
  Load("act|cat|tac");
  board->HintClick();
  EXPECT_EQ(Shown(Row(0)), "..T");
  board->HintClick();
  EXPECT_FALSE(Row(0)->isShown);
  board->HintClick();
  EXPECT_EQ(Shown(Row(0)), "ACT");
  EXPECT_TRUE(Row(0)->isShown);
}

TEST_F(HintTest, FoundRowsAreSkipped) {
  Load("act|cat|tac");
  Spell("ACT");
  board->HintClick();
  EXPECT_EQ(Shown(Row(1)), "C..");
}

TEST_F(HintTest, AHintOnTheLastHiddenLetterCompletesTheLevelLikeASpelledWord) {
  Load("act|cat");
  Spell("ACT");
  board->HintClick();
  board->HintClick();
  EXPECT_EQ(controller->completions, 0);
  board->HintClick();
  EXPECT_EQ(controller->completions, 1);
  EXPECT_TRUE(StoredProgress().empty());  // a finished level keeps no progress
  // Spelling a row the hints finished counts as found before.
  Spell("CAT");
  EXPECT_EQ(PreviewColor(), EXIST_COLOR);
}

TEST_F(HintTest, WithEveryRowFoundTheButtonOnlyClicks) {
  Load("act");
  Spell("ACT");
  sounds.clear();
  board->HintClick();
  board->ShowHintDrevak();
  EXPECT_EQ(sounds, (std::vector<std::string>{"click"}));  // the button sound
  EXPECT_EQ(Prefs::GetNumHint(0, 0, 0), 0);
}

TEST_F(HintTest, TheRevealWithoutTheButtonSoundStillCountsAndPops) {
  Load("act|cat");
  board->ShowHintDrevak();
  EXPECT_EQ(Played(AudioClip::kButtonDefault), 0);
  EXPECT_EQ(Played(WordRegion::LETTER_REVEALED_SOUND), 1);
  Cell* cell = Row(0)->cells[0];
  EXPECT_TRUE(cell->IsAnimating());  // the pop, in place: no flight from the preview
  EXPECT_EQ(cell->letterText->gameObject().parent(), &cell->gameObject());
  StepSeconds(0.15f);
  EXPECT_NEAR(cell->letterText->gameObject().localScale.x, Cell::POP_SCALE, 0.05f);
  StepSeconds(0.2f);
  EXPECT_FALSE(cell->IsAnimating());
  EXPECT_FLOAT_EQ(cell->letterText->gameObject().localScale.x, 1.f);
}

TEST_F(HintTest, HintsAreCountedForTheLevelInPlay) {
  SetFrontier({0, 1, 3});
  SetCurrent({0, 1, 3});
  Load("act|cat");
  board->HintClick();
  board->HintClick();
  EXPECT_EQ(Prefs::GetNumHint(0, 1, 3), 2);
  EXPECT_EQ(Prefs::GetNumHint(0, 0, 0), 0);
}

TEST_F(HintTest, ARestoredRowWithItsLettersOutOfOrderIsFinishedByItsLastHiddenLetter) {
  Load("act|cat");
  Row(0)->SetProgress("011");  // revealed elsewhere (the letter reward), not by hints
  board->HintClick();
  EXPECT_TRUE(Row(0)->isShown);
}

// Which cells carry the corner bulb of a given letter: 'b' for one, '.' for none.
std::string Bulbs(const LineWord* row) {
  std::string marks;
  for (const Cell* cell : row->cells) marks += cell->HintMarked() ? 'b' : '.';
  return marks;
}

TEST_F(HintTest, AGivenLetterCarriesABulbUntilItsRowIsFound) {
  Load("act|cat|tac");
  board->HintClick();
  board->HintClick();
  EXPECT_EQ(Bulbs(Row(0)), "bb.");
  board->HintClick();  // the hint that finishes the row: its letters are a found word now
  EXPECT_EQ(Bulbs(Row(0)), "...");
  board->HintClick();
  EXPECT_EQ(Bulbs(Row(1)), "b..");
  Spell("CAT");
  EXPECT_EQ(Bulbs(Row(1)), "...");
  // Bought: a chosen letter is given like a hint; a whole word is found at once.
  Row(2)->ShowCell(1);
  EXPECT_EQ(Bulbs(Row(2)), ".b.");
  Row(2)->ShowRemaining();
  EXPECT_EQ(Bulbs(Row(2)), "...");
}

TEST_F(HintTest, AGivenLetterRestoredFromTheSaveKeepsItsBulb) {
  Prefs::SetLevelProgress({"111", "100", "010"});
  Load("act|cat|tac");
  EXPECT_EQ(Bulbs(Row(0)), "...");
  EXPECT_EQ(Bulbs(Row(1)), "b..");
  EXPECT_EQ(Bulbs(Row(2)), ".b.");
}

// Remembers the analytics events logged.
class RecordingAnalytics : public AnalyticsService {
 public:
  std::vector<std::string> events;
  void CheckAndFixDependencies(std::function<void(bool)> done) override { done(true); }
  std::string DefaultApp() const override { return "test"; }
  void LogEvent(std::string_view name) override { events.emplace_back(name); }
};

struct AdCase {
  const char* name;
  RewardCallbackData outcome;
  const char* shownAfter;
  std::vector<std::string> events;
};

class HintVideoTest : public HintTest, public ::testing::WithParamInterface<AdCase> {};

TEST_P(HintVideoTest, AVideoHintRevealsOnlyWhenItsRewardWasEarnedOnALaterFrame) {
  FakeRewardedAds ads(engine);
  RecordingAnalytics analytics;
  ServiceContext::Current().analytics = &analytics;
  ads.outcome = GetParam().outcome;
  Load("act|cat");
  board->ShowAdForHint();
  EXPECT_EQ(ads.placements, (std::vector<std::string>{WordRegion::HINT_AD_PLACEMENT}));
  EXPECT_EQ(Shown(Row(0)), "...");  // not in the frame of the request
  engine.Step(FRAME);
  engine.Step(FRAME);
  EXPECT_EQ(Shown(Row(0)), GetParam().shownAfter);
  EXPECT_EQ(analytics.events, GetParam().events);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, HintVideoTest,
                         ::testing::Values(AdCase{"Earned", RewardCallbackData::Earned, "A..", {"hint_viewed_with_ad"}},
                                           AdCase{"NotEarned", RewardCallbackData::NotEarned, "...", {}}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(HintTest, WithoutAVideoServiceTheVideoHintDoesNothing) {
  Load("act");
  board->ShowAdForHint();
  engine.Step(FRAME);
  EXPECT_EQ(Shown(Row(0)), "...");
}

}  // namespace
}  // namespace Lumora::BoardTest
