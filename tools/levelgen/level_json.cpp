/*
 * Builds a level's text through a JSON object that keeps insertion order, so the assignments fix
 * the key order.
 */
#include "tools/levelgen/level_json.h"

#include <nlohmann/json.hpp>

namespace Lumora::LevelGen {

namespace {
constexpr int kIndent = 2;
}

std::string LevelToJson(const GameLevel& level) {
  nlohmann::ordered_json record;
  record["word"] = level.word;
  record["answers"] = level.answers;
  record["validWords"] = level.validWords;
  return record.dump(kIndent) + "\n";
}

}  // namespace Lumora::LevelGen
