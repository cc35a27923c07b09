// Loading a level onto the board, and saving / restoring a partly solved level.
#include "board_fixture.h"
#include "content/board_layout.h"
#include "engine/debugger.h"
#include "engine/tween.h"

namespace Lumora::BoardTest {
namespace {

// Adds a pause-and-resume step and a check for moving letters to the board fixture. The tests
// write progress strings to storage, one per row in board order with one character per letter,
// then compare what the board shows.
class ProgressTest : public BoardFixture {
 protected:
  void PauseAndResume() {
    engine.input().Push(AppPaused{});
    engine.Step(FRAME);
    // The resume event is only queued here; it takes effect on the next engine step, which the
    // caller must make.
    engine.input().Push(AppResumed{});
  }
  bool AnyLetterMoving() const {
    for (const LineWord* row : board->lines)
      for (const Cell* cell : row->cells)
        if (Tweens::IsTweening(cell->letterText->gameObject()) || cell->IsAnimating()) return true;
    return false;
  }
};

TEST_F(ProgressTest, AnswersAreShownSortedByLengthThenAlphabetically) {
  // Empty parts between the bars are dropped, which leaves three answers. Rows hold them in upper
  // case, while board->answers keeps the input's lower case.
  Load("cat|act||tac|");
  ASSERT_EQ(board->lines.size(), 3u);
  EXPECT_EQ(Row(0)->answer, "ACT");
  EXPECT_EQ(Row(1)->answer, "CAT");
  EXPECT_EQ(Row(2)->answer, "TAC");
  EXPECT_EQ(board->answers, (std::vector<std::string>{"act", "cat", "tac"}));
  EXPECT_EQ(board->numWords, 3);
  EXPECT_EQ(board->numCol, 1);
  // Each row must lie inside the 440 by 340 board area, with a small allowance for float rounding.
  // The y axis points up, so later rows have smaller values.
  for (size_t i = 0; i < 3; ++i) {
    const GameObject& row = Row(i)->gameObject();
    EXPECT_EQ(row.parent(), boardObject);
    EXPECT_GE(row.localPosition.x, 0.f);
    EXPECT_LE(row.localPosition.x + Row(i)->lineWidth, 440.f + 1e-3f);
    EXPECT_GE(row.localPosition.y, 0.f);
    EXPECT_LE(row.localPosition.y + board->cellSize, 340.f + 1e-3f);
    if (i > 0) {
      EXPECT_LT(row.localPosition.y, Row(i - 1)->gameObject().localPosition.y);  // first row on top
    }
  }
  for (const Cell* cell : Row(1)->cells) {
    EXPECT_FALSE(cell->isShown);
    EXPECT_TRUE(cell->letterText->text.empty());
  }
}

TEST_F(ProgressTest, ALevelWithoutAnswersIsRefused) {
  std::vector<std::string> logged;
  Debugger::SetCapture([&](const std::string& line) { logged.push_back(line); });
  Load("||");
  // The capture refers to the local vector, so it is removed before that goes out of scope.
  Debugger::SetCapture({});
  EXPECT_TRUE(board->lines.empty());
  EXPECT_TRUE(boardObject->children().empty());
  EXPECT_FALSE(logged.empty());
  Spell("CAT");  // judging on an empty board is harmless
  EXPECT_EQ(PreviewColor(), WRONG_COLOR);
  // With no rows, nothing is left unsolved, yet that must not count as a finished level.
  board->CheckGameComplete();
  EXPECT_EQ(controller->completions, 0);
}

TEST_F(ProgressTest, ProgressIsSavedOnlyOnTheFrontierLevel) {
  // The frontier is level {0, 1, 3} while {0, 0, 5} is being played, so the solved word must leave
  // no trace in storage.
  SetFrontier({0, 1, 3});
  SetCurrent({0, 0, 5});  // replaying a solved level
  Load("tea|eat|ate");
  Spell("EAT");
  EXPECT_FALSE(store->HasKey("level_progress"));
  EXPECT_TRUE(board->GetLevelProgress().empty());
}

TEST_F(ProgressTest, AReplayedLevelStartsEmptyAndLeavesTheFrontiersProgressAlone) {
  SetFrontier({0, 1, 3});
  // Has the same shape as the replayed level, so it would fit the board if the level check were
  // missing.
  Prefs::SetLevelProgress({"111", "000", "000"});
  SetCurrent({0, 0, 5});
  Load("tea|eat|ate");
  for (const LineWord* row : board->lines) EXPECT_EQ(Shown(row), "...");
  Spell("EAT");
  Spell("ATE");
  Spell("TEA");
  EXPECT_EQ(controller->completions, 1);
  // Back on the frontier level, its rows are unchanged even though the replay was solved to the
  // end, which on the frontier clears them.
  SetCurrent({0, 1, 3});
  EXPECT_EQ(StoredProgress(), (std::vector<std::string>{"111", "000", "000"}));
}

TEST_F(ProgressTest, SavedRowsAndHintLettersAreRestoredWithoutAnimation) {
  // In board order: ACT complete, CAT with only its C revealed, TAC untouched.
  Prefs::SetLevelProgress({"111", "100", "000"});
  Load("cat|act||tac|");
  EXPECT_TRUE(Row(0)->isShown);
  EXPECT_FALSE(Row(1)->isShown);
  EXPECT_EQ(Shown(Row(0)), "ACT");
  EXPECT_EQ(Shown(Row(1)), "C..");
  EXPECT_EQ(Shown(Row(2)), "...");
  EXPECT_FALSE(AnyLetterMoving());
  // A revealed cell swaps its sprites, the wooden one on and the empty one off, besides showing
  // its letter.
  const Cell* restored = Row(1)->cells[0];
  EXPECT_TRUE(restored->WoodenSprite->gameObject().activeSelf());
  EXPECT_FALSE(restored->emptySprite->gameObject().activeSelf());
  EXPECT_EQ(restored->LetterTMPro->text, "C");
  EXPECT_EQ(controller->completions, 0);
  Spell("CAT");
  // Solving the word turns the partly revealed row from 100 into 111 and leaves the others as they
  // were.
  EXPECT_EQ(StoredProgress(), (std::vector<std::string>{"111", "111", "000"}));
}

TEST_F(ProgressTest, CharactersOtherThanOneCountAsHidden) {
  // The lengths fit, so the entry is accepted, and only the 1 characters reveal letters: 1x1 on
  // ACT gives A.T, and abc gives nothing.
  Prefs::SetLevelProgress({"1x1", "000", "abc"});
  Load("cat|act||tac|");
  EXPECT_EQ(Shown(Row(0)), "A.T");
  EXPECT_FALSE(Row(0)->isShown);
  EXPECT_EQ(Shown(Row(2)), "...");
}

struct MisfitCase {
  const char* name;
  std::vector<std::string> stored;
};

class MisfitTest : public ProgressTest, public ::testing::WithParamInterface<MisfitCase> {};

// The board needs three rows of three. Some cases contain a valid 111 row, and it must not be
// shown either: the entry is taken or rejected as a whole.
TEST_P(MisfitTest, ProgressThatDoesNotFitIsDeletedAndTheLevelStartsEmpty) {
  Prefs::SetLevelProgress(GetParam().stored);
  Load("cat|act||tac|");
  EXPECT_FALSE(store->HasKey("level_progress"));
  for (const LineWord* row : board->lines) EXPECT_EQ(Shown(row), "...");
}

INSTANTIATE_TEST_SUITE_P(Shapes, MisfitTest,
                         ::testing::Values(MisfitCase{"TooFewRows", {"111", "111"}},
                                           MisfitCase{"TooManyRows", {"111", "000", "000", "000"}},
                                           MisfitCase{"RowTooShort", {"111", "10", "000"}},
                                           MisfitCase{"RowTooLong", {"1111", "000", "000"}}),
                         [](const auto& param) { return std::string(param.param.name); });

// Only the shape is compared, so zzz fits ACT. Lengths must match row by row: 4 and 3 do not fit
// words of 3 and 4, even though the total is the same.
TEST(CheckLevelProgress, FitsWhenCountAndEveryLengthMatch) {
  const std::vector<std::string> words{"ACT", "CATS"};
  EXPECT_TRUE(WordRegion::CheckLevelProgress({"000", "1111"}, words));
  EXPECT_TRUE(WordRegion::CheckLevelProgress({"zzz", "????"}, words));
  EXPECT_FALSE(WordRegion::CheckLevelProgress({"000"}, words));
  EXPECT_FALSE(WordRegion::CheckLevelProgress({"0000", "111"}, words));
  EXPECT_FALSE(WordRegion::CheckLevelProgress({}, words));
  EXPECT_TRUE(WordRegion::CheckLevelProgress({}, {}));
}

TEST_F(ProgressTest, ALetterUnlockedWhileAwayShowsHalfASecondAfterResuming) {
  Load("cat|act||tac|");
  Spell("ACT");
  StepSeconds(1.f);
  engine.input().Push(AppPaused{});
  engine.Step(FRAME);
  // The letter-unlock reward writes while the game is in the background.
  Prefs::SetLevelProgress({"111", "000", "010"});
  StepSeconds(1.f);  // still paused: nothing happens
  EXPECT_EQ(Shown(Row(2)), "...");

  engine.input().Push(AppResumed{});
  // The queued event is handled in the next step, so the half second is measured from one frame
  // ahead.
  const double resumedAt = engine.clock().time() + FRAME;
  while (engine.clock().time() < resumedAt + 0.45) {
    engine.Step(FRAME);
    ASSERT_EQ(Shown(Row(2)), "...") << "at " << engine.clock().time() - resumedAt;
  }
  // Moves from about 0.45 s to 0.55 s after resuming, across the moment when the letter appears.
  StepSeconds(0.1f);
  EXPECT_EQ(Shown(Row(2)), ".A.");
  EXPECT_TRUE(Row(2)->cells[1]->isShown);
  // The middle letter of TAC is set directly, as when loading, without the animation a spelled
  // word gets.
  EXPECT_FALSE(AnyLetterMoving());
  EXPECT_EQ(Shown(Row(0)), "ACT");
}

TEST_F(ProgressTest, ResumingIgnoresStoredProgressOfAnotherShape) {
  Load("cat|act||tac|");
  // Wrong in both row count and length. The board must stay as it is, with no part of the entry
  // applied.
  Prefs::SetLevelProgress({"1111", "111"});
  PauseAndResume();
  StepSeconds(1.f);
  for (const LineWord* row : board->lines) EXPECT_EQ(Shown(row), "...");
}

TEST_F(ProgressTest, AnUnlockedLastLetterCompletesTheLevelOnResume) {
  // Everything but the last letter of TAC is revealed, so the level loads unfinished.
  Prefs::SetLevelProgress({"111", "111", "110"});
  Load("cat|act||tac|");
  Prefs::SetLevelProgress({"111", "111", "111"});
  PauseAndResume();
  StepSeconds(1.f);
  EXPECT_TRUE(Row(2)->isShown);
  // Filling the row from storage leads to the same completion as spelling it, including the
  // clearing of the stored progress.
  EXPECT_EQ(controller->completions, 1);
  EXPECT_FALSE(store->HasKey("level_progress"));
}

TEST_F(ProgressTest, AFullBoardRestoredAtLoadCompletesOnTheNextFrame) {
  Prefs::SetLevelProgress({"111", "111", "111"});
  Load("cat|act||tac|");
  // Load itself does not signal completion; the signal comes with the next engine step, and
  // exactly once.
  EXPECT_EQ(controller->completions, 0);
  engine.Step(FRAME);
  EXPECT_EQ(controller->completions, 1);
}

}  // namespace
}  // namespace Lumora::BoardTest
