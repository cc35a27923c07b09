/*
 * Works out how a list of answers fills a board: one to three columns with the largest cells that
 * fit, and then a position for each line. Answers are sorted by length first, and the rest depends
 * on that order, because a column's last line is then its longest. ChooseLayout turns the lengths
 * into a BoardLayout. PlaceRows takes that layout with the line widths, in the same order, and
 * returns positions with y growing upwards.
 */
#include "content/board_layout.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "storage/const.h"
#include "storage/cutils_lists.h"

namespace Lumora::BoardLayoutMath {

namespace {

// A packed single column keeps a column gap of margin above its top row and below its bottom row.
constexpr float PACKED_COLUMN_MARGINS = 2 * Const::COL_GAP_COEF;
// Every real candidate beats this, so the first one tried is always taken.
constexpr float NO_CANDIDATE = static_cast<float>(std::numeric_limits<int>::min());
constexpr int MAX_COLUMNS = 3;
// Fewer answers than this always stay in one column.
constexpr int MIN_ANSWERS_FOR_COLUMNS = 4;
constexpr char ANSWER_SEPARATOR = '|';
constexpr std::string_view WHITE_SPACE = " \t\n\r\f\v";

// Rounds up so that no answer is left over: 7 answers in 3 columns need (7 + 2) / 3 = 3 rows.
int RowsFor(int numWords, int numCol) { return (numWords + numCol - 1) / numCol; }

// Letters of the longest answer of each column added up; answers are sorted by length,
// so each column's longest is its last.
int LongestRowsLetters(std::span<const int> lengths, int rows) {
  // Needs at least one length and at least one row. With lengths 3, 3, 4, 5, 6 and 3 rows, the
  // first column adds lengths[2] = 4, the second is the last and adds 6, giving 10. A last column
  // that is exactly full also takes the final return, so it is counted once.
  const int numWords = static_cast<int>(lengths.size());
  int letters = 0;
  for (int column = 1;; ++column) {
    if (rows * column < numWords) {
      letters += lengths[rows * column - 1];
    } else {
      return letters + lengths[numWords - 1];
    }
  }
}

// Shares the spare height equally between the rows and the two edges: height 100 with 4 rows of 20
// leaves 20 over 5 gaps, 4 each.
float RowGap(float height, float cellSize, int numRow) { return (height - cellSize * numRow) / (numRow + 1); }

}  // namespace

std::vector<std::string> ParseAnswers(std::string_view answersText) {
  std::vector<std::string> answers = CUtils::BuildListFromString(answersText, ANSWER_SEPARATOR);
  SortAnswers(answers);
  return answers;
}

void SortAnswers(std::vector<std::string>& answers) {
  std::stable_sort(answers.begin(), answers.end(), [](const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return a.size() < b.size();
    // Alphabetical the way a reader sorts: "act" before "Cat" whatever the case. Only
    // the same word in another case is left, and there lower case goes first.
    const std::string lowerA = ToLowerAnswer(a), lowerB = ToLowerAnswer(b);
    if (lowerA != lowerB) return lowerA < lowerB;
    // In ASCII the lower-case letters have the higher codes, so "cat" > "Cat" holds and "cat" goes
    // first.
    return a > b;
  });
}

std::string ToUpperAnswer(std::string_view answer) {
  std::string upper(answer);
  // The inner cast is required: passing a negative char to toupper is undefined behaviour.
  for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return upper;
}

std::string ToLowerAnswer(std::string_view word) {
  std::string lower(word);
  for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return lower;
}

// Trims the ends but keeps white space inside the word. The result is a view into the caller's
// text and must not outlive it; a blank word gives an empty view.
std::string_view WheelLetters(std::string_view word) {
  const auto first = word.find_first_not_of(WHITE_SPACE);
  if (first == std::string_view::npos) return {};
  const auto last = word.find_last_not_of(WHITE_SPACE);
  return word.substr(first, last - first + 1);
}

int WheelLetterCount(std::string_view word) { return static_cast<int>(WheelLetters(word).size()); }

// Lengths must be in ascending order, which is not checked here. An empty list, or a length below
// 1, gives no layout.
std::optional<BoardLayout> ChooseLayout(std::span<const int> answerLengths, float width, float height) {
  if (answerLengths.empty()) return std::nullopt;
  if (std::any_of(answerLengths.begin(), answerLengths.end(), [](int length) { return length < 1; })) {
    return std::nullopt;
  }
  const int numWords = static_cast<int>(answerLengths.size());
  BoardLayout best;
  best.cellSize = NO_CANDIDATE;

  // One column.
  {
    const int rows = numWords;
    const int letters = LongestRowsLetters(answerLengths, rows);
    // The height holds the rows, the gaps between them and the two outer margins, all in units of
    // one cell. PlaceRows repeats this sum when it packs a single column, so the two must change
    // together.
    const float byHeight = height / (rows + (rows - 1) * Const::CELL_GAP_COEF + PACKED_COLUMN_MARGINS);
    const float byWidth = width / (letters + (letters - 1) * Const::CELL_GAP_COEF);
    const float candidate = byWidth < byHeight ? byWidth : byHeight;
    if (candidate > best.cellSize) {
      best.cellSize = candidate;
      best.numCol = 1;
      best.numRow = rows;
      // Marks that width was the limit, which leaves spare height for PlaceRows to spread between
      // the rows.
      best.hasLongLine = byWidth < byHeight;
    }
  }

  if (numWords < MIN_ANSWERS_FOR_COLUMNS) return best;

  // Several columns: the block of columns is centred when the height is the limit.
  for (int numCol = 2; numCol <= MAX_COLUMNS; ++numCol) {
    const int rows = RowsFor(numWords, numCol);
    const int letters = LongestRowsLetters(answerLengths, rows);
    // A column of n letters has n - 1 inner gaps, so all columns together have letters - numCol.
    // For 12 letters in 3 columns that is 12 cells, 9 cell gaps and 2 column gaps.
    const float units = letters + (letters - numCol) * Const::CELL_GAP_COEF + (numCol - 1) * Const::COL_GAP_COEF;
    const float byWidth = width / units;
    // Here the outer margins are ordinary cell gaps, hence rows + 1 of them. This is the least
    // gap; RowGap widens it when width is the limit.
    const float byHeight = height / (rows + (rows + 1) * Const::CELL_GAP_COEF);
    float candidate = byWidth;
    float firstColX = 0;
    if (byHeight < byWidth) {
      candidate = byHeight;
      // Cells limited by height don't use the full width, so half of what remains goes to the left
      // of the first column.
      firstColX = (width - units * byHeight) / 2;
    }
    // Strictly larger only: equal cells keep fewer columns.
    if (candidate > best.cellSize) {
      best.numCol = numCol;
      best.numRow = rows;
      best.cellSize = candidate;
      best.startFirstColX = firstColX;
    }
  }
  return best;
}

std::optional<BoardLayout> ChooseLayout(const std::vector<std::string>& sortedAnswers, float width, float height) {
  std::vector<int> lengths;
  lengths.reserve(sortedAnswers.size());
  // Lengths are bytes, the same measure SortAnswers orders by.
  for (const std::string& answer : sortedAnswers) lengths.push_back(static_cast<int>(answer.size()));
  return ChooseLayout(std::span<const int>(lengths), width, height);
}

float LineWidth(float cellSize, int numLetters) {
  // Four letters take 4 cells and 3 gaps; there is no gap after the last cell.
  return cellSize * numLetters + cellSize * (numLetters - 1) * Const::CELL_GAP_COEF;
}

Vec2 CellCentre(float cellSize, int index) {
  // Measured from the line's lower left corner. Neighbouring centres are one cell plus one gap
  // apart.
  return {cellSize / 2 + index * (cellSize + Const::CELL_GAP_COEF * cellSize), cellSize / 2};
}

std::vector<float> ColumnPositions(const BoardLayout& layout, std::span<const float> lineWidths) {
  std::vector<float> columns;
  if (layout.numCol < 1 || layout.numRow < 1) return columns;
  columns.push_back(layout.startFirstColX);
  for (int j = 0; j + 1 < layout.numCol; ++j) {
    const size_t previousLongest = static_cast<size_t>(layout.numRow) * (j + 1) - 1;
    if (previousLongest >= lineWidths.size()) break;  // no rows reach this column
    columns.push_back(columns.back() + lineWidths[previousLongest] + Const::COL_GAP_COEF * layout.cellSize);
  }
  return columns;
}

std::vector<Vec2> PlaceRows(const BoardLayout& layout, std::span<const float> lineWidths, float width, float height) {
  std::vector<Vec2> positions;
  if (lineWidths.empty() || layout.numCol < 1 || layout.numRow < 1) return positions;
  // More lines than the grid has places means the widths don't belong to this layout, and the
  // result is empty.
  if (lineWidths.size() > static_cast<size_t>(layout.numCol) * layout.numRow) return positions;
  const float c = layout.cellSize;
  const int numRow = layout.numRow;
  positions.reserve(lineWidths.size());

  if (layout.numCol > 1) {
    const std::vector<float> columns = ColumnPositions(layout, lineWidths);
    const float gap = RowGap(height, c, numRow);
    for (size_t i = 0; i < lineWidths.size(); ++i) {
      const int row = static_cast<int>(i);
      const int column = row / numRow;
      const int r = row - column * numRow;  // 0 = top of the column
      // The lookup stays in range: a line in column k implies that the last row of column k - 1
      // exists, so ColumnPositions has added column k. With 3 rows, the top one lies at 2 cells +
      // 3 gaps and the bottom one at a single gap.
      positions.push_back({columns[column], c * (numRow - r - 1) + gap * (numRow - r)});
    }
    return positions;
  }

  const float gap = RowGap(height, c, numRow);
  for (size_t i = 0; i < lineWidths.size(); ++i) {
    // The first and shortest line goes on top, since a larger count from the bottom means a larger
    // y.
    const int fromBottom = numRow - 1 - static_cast<int>(i);
    const float x = width / 2 - lineWidths[i] / 2;
    // A column limited by width spreads its rows over the full height. One limited by height is
    // packed with cell gaps above a margin of one column gap, which uses up the height exactly.
    const float y = layout.hasLongLine ? gap + (c + gap) * fromBottom
                                       : Const::COL_GAP_COEF * c + (c + Const::CELL_GAP_COEF * c) * fromBottom;
    positions.push_back({x, y});
  }
  return positions;
}

}  // namespace Lumora::BoardLayoutMath
