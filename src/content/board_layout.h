#pragma once
// The board's geometry, free of any scene object: how the answers are ordered, how many
// columns they take, how large a cell is and where every row and cell goes.
// Board frame: origin at the board's lower-left corner, x to the right, y upward.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math_types.h"

namespace Lumora {

// The chosen arrangement of the rows.
struct BoardLayout {
  int numCol = 0;            // 1 to 3
  int numRow = 0;            // rows per column; the last column may hold fewer
  float cellSize = 0;        // side of one square cell
  float startFirstColX = 0;  // x of the first column when there are several
  bool hasLongLine = false;  // one column limited by the board's width
};

namespace BoardLayoutMath {

// The answers of a level text in board order: split at "|", empty items dropped, then a
// stable sort by length and, for equal lengths, alphabetically without regard to case.
// Case is kept.
std::vector<std::string> ParseAnswers(std::string_view answersText);

// The same order applied to an already split list.
void SortAnswers(std::vector<std::string>& answers);

// Upper case as the rows show it (ASCII letters; other bytes are kept).
std::string ToUpperAnswer(std::string_view answer);
// Lower case, as bonus words are written and answers are ordered (ASCII letters).
std::string ToLowerAnswer(std::string_view word);

// The wheel's letters: the word without surrounding white space.
std::string_view WheelLetters(std::string_view word);
int WheelLetterCount(std::string_view word);

// Columns and cell size for answers of these lengths (board order, so shortest first) on a
// board of width x height. Nothing when there are no answers or an answer is empty.
std::optional<BoardLayout> ChooseLayout(std::span<const int> answerLengths, float width, float height);
std::optional<BoardLayout> ChooseLayout(const std::vector<std::string>& sortedAnswers, float width, float height);

// Width of a row of numLetters cells with their gaps.
float LineWidth(float cellSize, int numLetters);

// Centre of cell index within its row, in the row's frame (lower-left origin).
Vec2 CellCentre(float cellSize, int index);

// x of each column that has a row ending the previous column; at most numCol entries.
std::vector<float> ColumnPositions(const BoardLayout& layout, std::span<const float> lineWidths);

// Lower-left corner of every row, in board order. Empty when the layout cannot hold the
// rows (no rows, no columns, or more rows than numCol x numRow).
std::vector<Vec2> PlaceRows(const BoardLayout& layout, std::span<const float> lineWidths, float width, float height);

}  // namespace BoardLayoutMath
}  // namespace Lumora
