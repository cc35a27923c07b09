/*
 * Lays answers out with the board's own layout code to learn their cell size, and compares that
 * with the smallest readable one.
 */
#include "tools/levelgen/board_fit.h"

#include "content/board_layout.h"
#include "content/board_metrics.h"

namespace Lumora::LevelGen {

// Takes a copy because the answers are uppercased and sorted before the layout is chosen.
std::optional<float> GameBoardCellSize(std::vector<std::string> answers) {
  for (std::string& answer : answers) answer = BoardLayoutMath::ToUpperAnswer(answer);
  BoardLayoutMath::SortAnswers(answers);
  const auto layout = BoardLayoutMath::ChooseLayout(answers, BoardMetrics::BOARD_WIDTH, BoardMetrics::BOARD_HEIGHT);
  if (!layout) return std::nullopt;
  return layout->cellSize;
}

bool FitsGameBoard(const std::vector<std::string>& answers) {
  const auto cellSize = GameBoardCellSize(answers);
  // Answers without a layout do not fit.
  return cellSize && *cellSize >= BoardMetrics::MIN_READABLE_CELL_SIZE;
}

}  // namespace Lumora::LevelGen
