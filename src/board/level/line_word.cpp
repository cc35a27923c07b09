#include "board/level/line_word.h"

#include <algorithm>

#include "board/level/board_templates.h"
#include "board/level/cell.h"
#include "board/level/game_config.h"
#include "board/level/mono_utils.h"
#include "content/board_layout.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/widgets.h"

namespace Lumora {
namespace {
const Vec3 UNIT_SCALE{1, 1, 1};

GameObject* NewCellObject(GameObject* row) {
  if (MonoUtils::instance && MonoUtils::instance->cell) return MonoUtils::instance->cell(row);
  return BoardTemplates::MakeCell(row);
}
}  // namespace

void LineWord::SetLineWidth() {
  numLetters = static_cast<int>(answer.size());
  lineWidth = BoardLayoutMath::LineWidth(cellSize, numLetters);
  gameObject().size = {lineWidth, cellSize};
}

void LineWord::Build(bool rtl) {
  RTL = rtl;
  const float fontSize = ConfigController::Config.CellFontSize(cellSize);
  cells.reserve(answer.size());
  for (size_t i = 0; i < answer.size(); ++i) {
    GameObject* object = NewCellObject(&gameObject());
    Cell* cell = object ? object->GetComponent<Cell>() : nullptr;
    if (!cell) continue;  // a template without a cell has nothing to show
    if (object->parent() != &gameObject()) object->SetParent(&gameObject());
    cell->letter = std::string(1, answer[i]);
    if (cell->letterText) {
      cell->letterText->gameObject().localScale = UNIT_SCALE;
      cell->letterText->fontSize = fontSize;
      cell->originLetterScale = UNIT_SCALE;
    }
    if (cell->LetterTMPro) cell->LetterTMPro->fontSize = fontSize;
    cell->Resize(cellSize);
    object->localScale = UNIT_SCALE;
    const Vec2 centre = BoardLayoutMath::CellCentre(cellSize, static_cast<int>(i));
    object->localPosition = {centre.x, centre.y, 0};
    cells.push_back(cell);
  }
}

void LineWord::SetProgress(const std::string& progress) {
  // Judged from the cells, not the string alone: a '0' over a letter already on the
  // board must not turn a full row back into an unfound one that no hint can finish.
  bool allShown = true;
  for (size_t i = 0; i < cells.size(); ++i) {
    if (i < progress.size() && progress[i] == REVEALED) cells[i]->ShowTextInBegining();
    if (!cells[i]->isShown) allShown = false;
  }
  isShown = isShown || allShown;
  MarkGivenLetters();
}

void LineWord::MarkGivenLetters() {
  for (Cell* cell : cells) cell->SetHintMark(cell->isShown && !isShown);
}

void LineWord::ShowAnswer() {
  isShown = true;
  for (Cell* cell : cells) cell->isShown = true;
  MarkGivenLetters();
  StartCoroutine(RevealCells());
}

Coroutine LineWord::RevealCells() {
  const size_t count = cells.size();
  for (size_t k = 0; k < count; ++k) {
    Cell* cell = cells[RTL ? count - 1 - k : k];
    cell->isShown = true;
    cell->Animate();
    if (k + 1 < count) co_await WaitSeconds{REVEAL_STEP_SECONDS};
  }
}

void LineWord::ShowHint() {
  const size_t count = cells.size();
  for (size_t k = 0; k < count; ++k) {
    Cell* cell = cells[RTL ? count - 1 - k : k];
    if (cell->isShown) continue;
    cell->ShowHint();
    JudgeFound();
    return;
  }
}

void LineWord::JudgeFound() {
  // Judged from every cell, not from the place of the last one revealed: a restored row may
  // have letters revealed out of order, and its last hidden letter must still finish it.
  isShown = std::all_of(cells.begin(), cells.end(), [](const Cell* c) { return c->isShown; });
  MarkGivenLetters();
}

void LineWord::ShowCell(size_t index) {
  if (index >= cells.size() || cells[index]->isShown) return;
  cells[index]->ShowHint();
  JudgeFound();
}

void LineWord::ShowRemaining() {
  std::vector<Cell*> hidden;
  const size_t count = cells.size();
  for (size_t k = 0; k < count; ++k) {
    Cell* cell = cells[RTL ? count - 1 - k : k];
    if (cell->isShown) continue;
    cell->isShown = true;  // saved as found from now, whatever the pops still have to show
    hidden.push_back(cell);
  }
  isShown = true;
  MarkGivenLetters();
  if (!hidden.empty()) StartCoroutine(PopCells(std::move(hidden)));
}

Coroutine LineWord::PopCells(std::vector<Cell*> hidden) {
  for (size_t k = 0; k < hidden.size(); ++k) {
    hidden[k]->ShowHint();
    if (k + 1 < hidden.size()) co_await WaitSeconds{REVEAL_STEP_SECONDS};
  }
}

void LineWord::Flash() { StartCoroutine(FlashCells()); }

Coroutine LineWord::FlashCells() {
  for (size_t k = 0; k < cells.size(); ++k) {
    if (!cells[k]->IsAnimating()) cells[k]->Pop();
    if (k + 1 < cells.size()) co_await WaitSeconds{FLASH_STEP_SECONDS};
  }
}

std::string LineWord::GetProgress() const {
  std::string progress;
  progress.reserve(cells.size());
  for (const Cell* cell : cells) progress += cell->isShown ? REVEALED : HIDDEN;
  return progress;
}

}  // namespace Lumora
