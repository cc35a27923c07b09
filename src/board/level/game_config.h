#pragma once
// The game's configuration record: letter sizes on the board and the wheel, and the
// reading direction of the language the levels are written in.
namespace Lumora {

struct GameConfig {
  // Font size of a board letter in a cell 100 units wide. Cells range from about 26 to
  // 100 units depending on the level, so a row scales this by cellSize / 100 when it
  // builds its cells (see CellFontSize).
  float fontSizeInCellMainScene = 62.f;
  // Font size of a wheel letter, in the wheel's local units (its radius is 100).
  float fontSizeInDiskMainScene = 56.f;
  // Words are spelled from the last selected letter to the first, and rows are revealed
  // from their right end.
  bool isWordRightToLeft = false;
  // Rubies paid for a free-rubies video.
  int rewardedVideoAmount = 25;

  // The cell size fontSizeInCellMainScene refers to.
  static constexpr float REFERENCE_CELL_SIZE = 100.f;
  // The letter size for a cell of the given side.
  float CellFontSize(float cellSize) const { return fontSizeInCellMainScene * cellSize / REFERENCE_CELL_SIZE; }
};

class ConfigController {
 public:
  // The configuration in use; screens and tests may change it before building a level.
  static GameConfig Config;
};

}  // namespace Lumora
