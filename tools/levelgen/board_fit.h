#pragma once
// Whether a level's answers stay readable on the game's board.
#include <optional>
#include <string>
#include <vector>

namespace Lumora::LevelGen {

// Cell size the game's board gives these answers (any order, any case); nothing for none.
std::optional<float> GameBoardCellSize(std::vector<std::string> answers);
// True when that cell is at least the minimum readable size.
bool FitsGameBoard(const std::vector<std::string>& answers);

}  // namespace Lumora::LevelGen
