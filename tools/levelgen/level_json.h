#pragma once
// The text of a level file: a JSON object with word, answers and validWords, in that
// order, two-space indented, ending in a newline; the same level always gives the same bytes.
#include <string>

#include "content/game_level.h"

namespace Lumora::LevelGen {

std::string LevelToJson(const GameLevel& level);

}  // namespace Lumora::LevelGen
