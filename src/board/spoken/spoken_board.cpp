/*
 * Turns the rows of the board into plain values and sentences for the narrator. Rows and
 * HiddenLengths read the board's lines afresh on each call and keep nothing, so the answers follow
 * the board as it stands. The speaking functions pass those values through SpokenText to
 * Narrator::Say.
 */
#include "board/spoken/spoken_board.h"

#include "board/level/cell.h"
#include "board/level/line_word.h"
#include "board/level/word_region.h"
#include "ui/access/narrator.h"

namespace Lumora::SpokenBoard {
namespace {
// One character per cell, with a space for a hidden or empty one, so that positions in the string
// match positions in the row.
std::string Shown(const LineWord& line) {
  std::string shown;
  for (const Cell* cell : line.cells) shown += cell->isShown && !cell->letter.empty() ? cell->letter[0] : ' ';
  return shown;
}
}  // namespace

std::vector<SpokenText::RowReading> Rows(const WordRegion& board) {
  std::vector<SpokenText::RowReading> rows;
  for (const LineWord* line : board.lines) {
    SpokenText::RowReading row;
    row.found = line->isShown;
    row.shown = Shown(*line);
    rows.push_back(row);
  }
  return rows;
}

std::vector<int> HiddenLengths(const WordRegion& board) {
  std::vector<int> lengths;
  for (const LineWord* line : board.lines)
    if (!line->isShown) lengths.push_back(static_cast<int>(line->cells.size()));
  return lengths;
}

int WordsLeft(const WordRegion& board) { return static_cast<int>(HiddenLengths(board).size()); }

// Finds the hint by comparison, so progressBefore must be taken before the hint changes the row.
// The first difference is spoken and the rest are ignored: one at k = 1 in a row of five is told
// as letter 2 of 5.
void SayHint(const LineWord& row, const std::string& progressBefore) {
  const std::string after = row.GetProgress();
  for (size_t k = 0; k < after.size() && k < row.cells.size(); ++k) {
    if (k < progressBefore.size() && progressBefore[k] == after[k]) continue;
    const std::string& letter = row.cells[k]->letter;
    if (letter.empty()) return;
    Narrator::Say(SpokenText::Hint(static_cast<int>(k) + 1, static_cast<int>(row.cells.size()), letter[0], Shown(row)));
    return;
  }
}

void Read(const WordRegion& board) { Narrator::Say(SpokenText::Board(Rows(board))); }

void SayLevelStart(const WordRegion& board, const std::string& city, int levelNumber, const std::string& wheelLetters) {
  Narrator::Say(SpokenText::LevelStart(city, levelNumber, wheelLetters, HiddenLengths(board)));
}

}  // namespace Lumora::SpokenBoard
