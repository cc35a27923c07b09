/*
 * Checks the arithmetic that turns a list of answers into rows of cells on a board. Answer text is
 * split and sorted, the lengths and board size pick a column count and cell size, and that layout
 * with the line widths gives each row's position. Widths must be in the same sorted order as the
 * answers, because rows fill a column from top to bottom before the next begins. Expected values
 * are worked out by hand in units of one cell: 0.08 between cells and 0.4 between columns. Input
 * that can't be laid out gives an empty result.
 */
#include "content/board_layout.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace Lumora {
namespace {

using namespace BoardLayoutMath;

// Wide enough for expected values written to two decimals, such as 76.92 for 600 / 7.8 = 76.923.
constexpr float kTolerance = 0.01f;

// Gives one width per answer, in answer order, which is how ColumnPositions and PlaceRows index
// them.
std::vector<float> LineWidths(const BoardLayout& layout, const std::vector<int>& lengths) {
  std::vector<float> widths;
  for (int length : lengths) widths.push_back(LineWidth(layout.cellSize, length));
  return widths;
}

// Height limits the single column: 5 rows + 4 gaps of 0.08 + 2 margins of 0.4 = 6.12 cells, so a
// cell is 400 / 6.12 = 65.36. Two columns would need 9 + 7 * 0.08 + 0.4 = 9.96 cells of width, at
// most 60.24 each, so one column wins.
TEST(BoardLayoutTest, FiveAnswersOnAWideBoardStayInOnePackedColumn) {
  const std::vector<int> lengths{3, 3, 4, 4, 5};
  const auto layout = ChooseLayout(lengths, 600, 400);
  ASSERT_TRUE(layout);
  EXPECT_EQ(layout->numCol, 1);
  EXPECT_EQ(layout->numRow, 5);
  EXPECT_NEAR(layout->cellSize, 400 / 6.12, kTolerance);
  EXPECT_FALSE(layout->hasLongLine);

  // Packed: 0.4 cells of margin under the bottom row, rows 1.08 cells apart, centred.
  const double c = 400 / 6.12;
  const auto rows = PlaceRows(*layout, LineWidths(*layout, lengths), 600, 400);
  ASSERT_EQ(rows.size(), 5u);
  // Each row is centred by its own width, so shorter rows start further right. y grows upwards:
  // row 0 is at the top, four steps of 1.08 cells above row 4.
  for (int i = 0; i < 5; ++i) {
    const double lineWidth = c * lengths[i] + c * (lengths[i] - 1) * 0.08;
    EXPECT_NEAR(rows[i].x, 300 - lineWidth / 2, kTolerance) << "row " << i;
    EXPECT_NEAR(rows[i].y, 0.4 * c + 1.08 * c * (4 - i), kTolerance) << "row " << i;
  }
  EXPECT_NEAR(rows[0].y + c + 0.4 * c, 400, kTolerance);  // same margin above the top row
}

// The columns are 3 and 4 letters wide: 7 cells + 5 gaps of 0.08 + 0.4 between columns = 7.8, and
// 600 / 7.8 = 76.92. One column of six rows would get only 300 / 7.2 = 41.67. The width is used
// up, so the first column starts at 0.
TEST(BoardLayoutTest, SixAnswersOnALowBoardTakeTwoColumns) {
  const std::vector<int> lengths{3, 3, 3, 4, 4, 4};
  const auto layout = ChooseLayout(lengths, 600, 300);
  ASSERT_TRUE(layout);
  EXPECT_EQ(layout->numCol, 2);
  EXPECT_EQ(layout->numRow, 3);
  EXPECT_NEAR(layout->cellSize, 76.92f, kTolerance);
  EXPECT_NEAR(layout->startFirstColX, 0.f, kTolerance);

  const auto widths = LineWidths(*layout, lengths);
  // The last row of the first column is its longest, since answers are sorted by length: 3.16 *
  // 76.92 = 243.08. Adding the column gap of 0.4 * 76.92 = 30.77 puts the second column at 273.85.
  EXPECT_NEAR(widths[2], 243.08f, kTolerance);
  const auto columns = ColumnPositions(*layout, widths);
  ASSERT_EQ(columns.size(), 2u);
  EXPECT_NEAR(columns[1], 273.85f, kTolerance);

  const auto rows = PlaceRows(*layout, widths, 600, 300);
  ASSERT_EQ(rows.size(), 6u);
  // Several columns spread their rows evenly instead of packing them: (300 - 3 * 76.92) / 4 =
  // 17.31 below, between and above the rows.
  const float expectedY[] = {205.77f, 111.54f, 17.31f};
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(rows[i].x, i < 3 ? 0.f : 273.85f, kTolerance) << "row " << i;
    EXPECT_NEAR(rows[i].y, expectedY[i % 3], kTolerance) << "row " << i;
  }
}

TEST(BoardLayoutTest, AnswersParseSkippingEmptyItemsAndSortAlphabeticallyWithinALength) {
  const auto answers = ParseAnswers("cat|act||tac|");
  ASSERT_EQ(answers, (std::vector<std::string>{"act", "cat", "tac"}));
  std::vector<std::string> shown;
  for (const auto& answer : answers) shown.push_back(ToUpperAnswer(answer));
  EXPECT_EQ(shown, (std::vector<std::string>{"ACT", "CAT", "TAC"}));
}

// Length is compared before spelling, so "tea" precedes "east". Stray bars at the ends or in the
// middle change nothing.
TEST(BoardLayoutTest, AnyInputOrderGivesTheSameRows) {
  const auto expected = ParseAnswers("eat|tea|ate|seat|east|teas|sat");
  EXPECT_EQ(expected, (std::vector<std::string>{"ate", "eat", "sat", "tea", "east", "seat", "teas"}));
  EXPECT_EQ(ParseAnswers("teas|sat|seat|tea|east|eat|ate"), expected);
  EXPECT_EQ(ParseAnswers("|east||ate|teas|eat|seat|sat|tea|"), expected);
}

TEST(BoardLayoutTest, AnyCaseGivesTheSameRows) {
  // Rows show upper case, so the order of equal lengths must not depend on how the
  // level text happens to capitalise its words.
  const std::vector<std::string> expected{"ACT", "CAT", "TAC", "EAST"};
  // Plain byte order would sort the second text as Cat, TAC, act, because capitals come before
  // small letters.
  for (const char* text : {"cat|act|tac|east", "Cat|act|TAC|East", "tac|CAT|Act|EAST", "EAST|tac|Cat|aCT"}) {
    std::vector<std::string> shown;
    for (const auto& answer : ParseAnswers(text)) shown.push_back(ToUpperAnswer(answer));
    EXPECT_EQ(shown, expected) << text;
  }
  // The same word in two cases: the lower-case spelling first, whichever comes first.
  EXPECT_EQ(ParseAnswers("CAT|cat"), (std::vector<std::string>{"cat", "CAT"}));
  // Byte order would put "CAT" first; the tie rule has to be fixed, or the two inputs would give
  // different rows.
  EXPECT_EQ(ParseAnswers("cat|CAT"), (std::vector<std::string>{"cat", "CAT"}));
}

TEST(BoardLayoutTest, ItemsAreNotTrimmedSoSpacesCountAsLetters) {
  EXPECT_EQ(ParseAnswers(" ab|abc"), (std::vector<std::string>{" ab", "abc"}));
}

// Holds even where height is so scarce that more columns would give larger cells, as on the 10000
// x 10 board.
TEST(BoardLayoutTest, ThreeAnswersNeverUseSeveralColumns) {
  const std::vector<int> lengths{3, 3, 3};
  for (const auto& [width, height] :
       std::vector<std::pair<float, float>>{{10000, 10}, {10, 10000}, {440, 340}, {1e6f, 1}}) {
    const auto layout = ChooseLayout(lengths, width, height);
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->numCol, 1) << width << "x" << height;
    EXPECT_EQ(layout->numRow, 3);
  }
}

TEST(BoardLayoutTest, BoardShapeDecidesTheColumns) {
  const std::vector<int> manyShort(12, 3);
  // Four columns of three rows would allow larger cells on a board this wide, so the expected
  // three also pins the upper limit on columns.
  const auto wide = ChooseLayout(manyShort, 2000, 100);
  ASSERT_TRUE(wide);
  EXPECT_EQ(wide->numCol, 3);
  EXPECT_EQ(wide->numRow, 4);
  // The height limits it, so the block of columns is centred.
  const float units = 9 + (9 - 3) * 0.08f + 2 * 0.4f;
  EXPECT_NEAR(wide->startFirstColX, (2000 - units * wide->cellSize) / 2, kTolerance);

  // One column needs 3.16 cells of width, so a cell is 100 / 3.16 = 31.6; the height would allow
  // far more. A single column limited by width is what sets hasLongLine.
  const auto tall = ChooseLayout(manyShort, 100, 2000);
  ASSERT_TRUE(tall);
  EXPECT_EQ(tall->numCol, 1);
  EXPECT_TRUE(tall->hasLongLine);
}

TEST(BoardLayoutTest, EqualCellSizesKeepFewerColumns) {
  // Four answers of three letters: one column limited by height and two columns limited
  // by width give exactly one unit when the board is as large as both denominators.
  const std::vector<int> lengths{3, 3, 3, 3};
  // The height is 5.04 and the width 6.72, so both candidates come out at a cell size of 1.
  const float oneColumnHeight = 4 + 3 * 0.08f + 0.8f;
  const float twoColumnWidth = 6 + 4 * 0.08f + 0.4f;
  const auto tie = ChooseLayout(lengths, twoColumnWidth, oneColumnHeight);
  ASSERT_TRUE(tie);
  EXPECT_EQ(tie->numCol, 1);
  EXPECT_FLOAT_EQ(tie->cellSize, 1.f);

  // The next float above 6.72 is enough to switch, so the sizes are compared without a tolerance
  // and more columns must be strictly better.
  const auto wider = ChooseLayout(lengths, std::nextafter(twoColumnWidth, 100.f), oneColumnHeight);
  ASSERT_TRUE(wider);
  EXPECT_EQ(wider->numCol, 2);
}

TEST(BoardLayoutTest, FourAnswersNeverPreferThreeColumnsOverTwo) {
  // Both have two rows; three columns only add a column gap.
  const std::vector<int> lengths{3, 3, 3, 3};
  // At a height of 10 the two rows set the cell size in both cases, and the tie goes to fewer
  // columns.
  for (float width : {100.f, 1000.f, 100000.f}) {
    const auto layout = ChooseLayout(lengths, width, 10);
    ASSERT_TRUE(layout);
    EXPECT_LE(layout->numCol, 2) << width;
  }
}

// The layout is filled in by hand because ChooseLayout doesn't pick three columns for four
// answers. With two rows per column, answers 0 and 1 go in the first and 2 and 3 in the second.
// The third column still gets a position, from the last row of the second: 40.6 + 53.2 + 4 = 97.8.
TEST(BoardLayoutTest, FourRowsInThreeColumnsLeaveTheThirdColumnEmpty) {
  BoardLayout layout;
  layout.numCol = 3;
  layout.numRow = 2;
  layout.cellSize = 10;
  layout.startFirstColX = 5;
  const std::vector<float> widths{LineWidth(10, 3), LineWidth(10, 3), LineWidth(10, 4), LineWidth(10, 5)};

  const auto columns = ColumnPositions(layout, widths);
  ASSERT_EQ(columns.size(), 3u);
  EXPECT_NEAR(columns[1], 5 + widths[1] + 4, kTolerance);
  EXPECT_NEAR(columns[2], columns[1] + widths[3] + 4, kTolerance);

  const auto rows = PlaceRows(layout, widths, 300, 100);
  ASSERT_EQ(rows.size(), 4u);
  // Two rows of 10 leave 80, split into three gaps of 26.67, so the rows sit at 63.33 and 26.67.
  const float gap = (100 - 10 * 2) / 3.f;
  EXPECT_NEAR(rows[0].x, 5, kTolerance);
  EXPECT_NEAR(rows[1].x, 5, kTolerance);
  EXPECT_NEAR(rows[2].x, columns[1], kTolerance);
  EXPECT_NEAR(rows[3].x, columns[1], kTolerance);
  EXPECT_NEAR(rows[0].y, 10 + 2 * gap, kTolerance);
  EXPECT_NEAR(rows[1].y, gap, kTolerance);
  for (const Vec2& row : rows) EXPECT_LT(row.x, columns[2]);
}

// The gap comes from the layout's three rows, not from the two in the last column: (100 - 30) / 4
// = 17.5. Rows 3 and 4 therefore line up with rows 0 and 1 at 72.5 and 45.
TEST(BoardLayoutTest, ShortLastColumnKeepsItsRowsAtTheTop) {
  const std::vector<int> lengths{3, 3, 3, 3, 3};
  BoardLayout layout{2, 3, 10, 0, false};
  const auto rows = PlaceRows(layout, LineWidths(layout, lengths), 200, 100);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_FLOAT_EQ(rows[3].y, rows[0].y);
  EXPECT_FLOAT_EQ(rows[4].y, rows[1].y);
}

// Nine letters need 9.64 cells, so a cell is 100 / 9.64 = 10.37. Packing would leave most of the
// height bare, so a column with hasLongLine uses equal gaps of 326.4 instead.
TEST(BoardLayoutTest, WidthLimitedColumnSpreadsRowsWithEqualGaps) {
  const std::vector<int> lengths{3, 9};
  const auto layout = ChooseLayout(lengths, 100, 1000);
  ASSERT_TRUE(layout);
  ASSERT_TRUE(layout->hasLongLine);
  const auto rows = PlaceRows(*layout, LineWidths(*layout, lengths), 100, 1000);
  const float c = layout->cellSize;
  const float gap = (1000 - 2 * c) / 3;
  EXPECT_NEAR(rows[1].y, gap, kTolerance);
  EXPECT_NEAR(rows[0].y, 2 * gap + c, kTolerance);
  EXPECT_NEAR(rows[1].x, 0, kTolerance);  // the long row spans the board
}

// Neighbouring centres are 1.08 cells apart: for a cell of 10 the fifth is at 5 + 4 * 10.8 = 48.2,
// and its right edge at 53.2 equals LineWidth(10, 5).
TEST(BoardLayoutTest, CellsSitInARowWithGapsOfEightHundredths) {
  EXPECT_EQ(CellCentre(10, 0), (Vec2{5, 5}));
  const Vec2 third = CellCentre(10, 2);
  EXPECT_NEAR(third.x, 5 + 2 * 10.8f, 1e-4f);
  EXPECT_NEAR(third.y, 5, 1e-4f);
  // The last cell's right edge is the row's width.
  EXPECT_NEAR(CellCentre(10, 4).x + 5, LineWidth(10, 5), 1e-4f);
}

// Only the ends are trimmed: the inner space in "a b" still counts, giving 3. ParseAnswers, by
// contrast, keeps outer spaces.
TEST(BoardLayoutTest, SurroundingWhiteSpaceIsNoWheelLetter) {
  struct Case {
    const char* word;
    int letters;
  };
  for (const Case& c :
       {Case{"abc", 3}, Case{"abc \n", 3}, Case{"  abcd\t", 4}, Case{"   ", 0}, Case{"", 0}, Case{"a b", 3}}) {
    EXPECT_EQ(WheelLetterCount(c.word), c.letters) << '"' << c.word << '"';
  }
  EXPECT_EQ(WheelLetters(" dog "), "dog");
}

TEST(BoardLayoutTest, NoAnswersAreRefused) {
  EXPECT_TRUE(ParseAnswers("").empty());
  EXPECT_TRUE(ParseAnswers("|||").empty());
  EXPECT_FALSE(ChooseLayout(std::vector<int>{}, 440, 340));
  EXPECT_FALSE(ChooseLayout(std::vector<std::string>{}, 440, 340));
  // A single zero length refuses the whole list rather than being skipped, since dropping it would
  // shift the indexes of later rows.
  EXPECT_FALSE(ChooseLayout(std::vector<int>{3, 0}, 440, 340));
  EXPECT_TRUE(PlaceRows(BoardLayout{1, 1, 10, 0, false}, std::vector<float>{}, 440, 340).empty());
  EXPECT_TRUE(PlaceRows(BoardLayout{}, std::vector<float>{30}, 440, 340).empty());
  // More rows than the layout holds.
  EXPECT_TRUE(PlaceRows(BoardLayout{1, 1, 10, 0, false}, std::vector<float>{30, 30}, 440, 340).empty());
}

}  // namespace
}  // namespace Lumora
