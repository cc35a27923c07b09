// A row's cells, its saved string and the reveal of a found word.
#include "board_fixture.h"

namespace Lumora::BoardTest {
namespace {

class LineWordTest : public BoardFixture {
 protected:
  // Game time at which each cell of the row started its fly-in (its letter appears).
  struct Starts {
    std::vector<double> times;
    std::vector<size_t> order;
    double spelledAt = 0;
  };
  Starts WatchReveal(LineWord* row, const std::string& word) {
    Starts starts;
    std::vector<bool> seen(row->cells.size(), false);
    auto look = [&] {
      for (size_t i = 0; i < row->cells.size(); ++i)
        if (!seen[i] && !row->cells[i]->letterText->text.empty()) {
          seen[i] = true;
          starts.order.push_back(i);
          starts.times.push_back(engine.clock().time());
        }
    };
    starts.spelledAt = engine.clock().time();
    Spell(word);
    look();
    for (int frame = 0; frame < 120; ++frame) {
      engine.Step(FRAME);
      look();
    }
    return starts;
  }
};

TEST_F(LineWordTest, RevealGoesLeftToRightAndStartsCellsATenthOfASecondApart) {
  Load("stone");
  const Starts starts = WatchReveal(Row(0), "STONE");
  EXPECT_EQ(starts.order, (std::vector<size_t>{0, 1, 2, 3, 4}));
  ASSERT_EQ(starts.times.size(), 5u);
  // The first cell starts in the very call that found the word.
  EXPECT_EQ(starts.times[0], starts.spelledAt);
  for (size_t i = 1; i < starts.times.size(); ++i) {
    const double gap = starts.times[i] - starts.times[i - 1];
    EXPECT_GE(gap, LineWord::REVEAL_STEP_SECONDS - 1e-6) << i;
    EXPECT_LT(gap, LineWord::REVEAL_STEP_SECONDS + FRAME + 1e-6) << i;
  }
  // n letters have all started after (n - 1) steps, give or take the frame they land in.
  EXPECT_NEAR(starts.times.back() - starts.times.front(), 4 * LineWord::REVEAL_STEP_SECONDS, 2 * FRAME);
}

TEST_F(LineWordTest, RightToLeftRevealStartsAtTheLastCell) {
  ConfigController::Config.isWordRightToLeft = true;
  Load("stone");
  const Starts starts = WatchReveal(Row(0), "STONE");
  EXPECT_EQ(starts.order, (std::vector<size_t>{4, 3, 2, 1, 0}));
}

TEST_F(LineWordTest, RightToLeftStillPutsTheFirstCharacterAtTheLeft) {
  ConfigController::Config.isWordRightToLeft = true;
  Load("abc");
  LineWord* row = Row(0);
  EXPECT_TRUE(row->RTL);
  ASSERT_EQ(row->cells.size(), 3u);
  EXPECT_EQ(row->cells[0]->letter, "A");
  EXPECT_EQ(row->cells[2]->letter, "C");
  EXPECT_LT(row->cells[0]->gameObject().localPosition.x, row->cells[1]->gameObject().localPosition.x);
  EXPECT_LT(row->cells[1]->gameObject().localPosition.x, row->cells[2]->gameObject().localPosition.x);
  Spell("ABC");
  StepSeconds(1.f);
  EXPECT_EQ(Shown(row), "ABC");
}

TEST_F(LineWordTest, RowAndCellsAreSizedFromTheCellSize) {
  Load("tea|seat");
  LineWord* row = Row(1);
  const float c = board->cellSize;
  EXPECT_EQ(row->numLetters, 4);
  EXPECT_FLOAT_EQ(row->cellSize, c);
  EXPECT_FLOAT_EQ(row->lineWidth, 4 * c + 3 * 0.08f * c);
  EXPECT_FLOAT_EQ(row->gameObject().size.x, row->lineWidth);
  EXPECT_FLOAT_EQ(row->gameObject().size.y, c);
  const Cell* last = row->cells.back();
  EXPECT_FLOAT_EQ(last->gameObject().size.x, c);
  EXPECT_NEAR(last->gameObject().localPosition.x + c / 2, row->lineWidth, 1e-3f);
  EXPECT_FLOAT_EQ(last->gameObject().localPosition.y, c / 2);
  // The configured size is for a 100-unit cell.
  EXPECT_FLOAT_EQ(last->letterText->fontSize, ConfigController::Config.fontSizeInCellMainScene * c / 100.f);
  EXPECT_EQ(last->letterText->gameObject().localScale, (Vec3{1, 1, 1}));
}

TEST_F(LineWordTest, ProgressStringRevealsOnlyItsOnesAndNeverHides) {
  Load("stone");
  LineWord* row = Row(0);
  row->SetProgress("10100");
  EXPECT_EQ(Shown(row), "S.O..");
  EXPECT_FALSE(row->isShown);
  EXPECT_EQ(row->GetProgress(), "10100");
  row->SetProgress("00011");
  EXPECT_EQ(Shown(row), "S.ONE");
  EXPECT_EQ(row->GetProgress(), "10111");
  row->SetProgress("01000");
  EXPECT_TRUE(row->isShown);
  row->SetProgress("00000");  // a found row stays found
  EXPECT_TRUE(row->isShown);
  EXPECT_EQ(Shown(row), "STONE");
}

TEST_F(LineWordTest, ShortProgressStringLeavesTheRestHidden) {
  Load("stone");
  Row(0)->SetProgress("11");
  EXPECT_EQ(Shown(Row(0)), "ST...");
  EXPECT_FALSE(Row(0)->isShown);
}

TEST_F(LineWordTest, FoundRowMarksEveryCellAtOnceAndHintLettersFlyAgain) {
  Load("stone");
  LineWord* row = Row(0);
  row->SetProgress("00100");
  row->ShowAnswer();
  EXPECT_TRUE(row->isShown);
  for (const Cell* cell : row->cells) EXPECT_TRUE(cell->isShown);
  EXPECT_EQ(row->GetProgress(), "11111");
  StepSeconds(0.25f);
  // The hinted middle letter is on its way again, not sitting in its cell.
  EXPECT_EQ(row->cells[2]->letterText->gameObject().parent(), monoUtils->textFlyTransform);
}

}  // namespace
}  // namespace Lumora::BoardTest
