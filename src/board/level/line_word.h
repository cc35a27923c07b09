#pragma once
// One answer row of the board: a cell per letter, character 0 at the left. Found when
// the whole answer is on the board.
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/coroutine.h"

namespace Lumora {

class Cell;

class LineWord : public Component {
 public:
  std::string answer;        // upper case
  float cellSize = 0;        // copied from the board
  std::vector<Cell*> cells;  // left to right
  int numLetters = 0;
  float lineWidth = 0;
  bool isShown = false;  // the whole answer is on the board
  bool RTL = false;      // reveal from the right end

  // Pause between two cells of the reveal, in seconds.
  static constexpr float REVEAL_STEP_SECONDS = 0.1f;
  static constexpr char REVEALED = '1';
  static constexpr char HIDDEN = '0';

  // Counts the letters and sizes the row's rectangle to (lineWidth, cellSize).
  void SetLineWidth();
  // Creates the cells from the cell template; the direction changes only the reveal order.
  void Build(bool rtl);
  // Applies a saved row: '1' reveals a cell at once; anything else leaves it as it is.
  // Missing characters count as hidden. The row is found once every cell is revealed.
  void SetProgress(const std::string& progress);
  // Marks the row and every cell found, then flies the letters in one after another.
  void ShowAnswer();
  // A hint: reveals the next hidden cell in reading order (from the right end when RTL).
  // The row is found once no cell is hidden. Nothing happens on a row with every cell shown.
  void ShowHint();
  // A bought letter: reveals the hidden cell `index` with the hint's pop; the row is found once
  // no cell is hidden. Nothing happens for a cell already shown or out of range.
  void ShowCell(size_t index);
  // A bought word: reveals every hidden cell, popping one after another in reading order;
  // the row is found at once.
  void ShowRemaining();
  // Spelled again: the row's letters pop one after another, so the player sees which row it is.
  void Flash();
  static constexpr float FLASH_STEP_SECONDS = 0.05f;
  // A letter shown while its row is not found is a given one: it carries the corner bulb,
  // which every letter of the row loses once the row is found.
  void MarkGivenLetters();
  // The row as saved: REVEALED or HIDDEN per cell, left to right.
  std::string GetProgress() const;

 private:
  Coroutine RevealCells();
  Coroutine FlashCells();
  Coroutine PopCells(std::vector<Cell*> hidden);
  void JudgeFound();
};

}  // namespace Lumora
