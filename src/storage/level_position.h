#pragma once
// A level's place in the journey, and its "W/S/L" text form (command lines, tools, logs).
#include <optional>
#include <string>
#include <string_view>

namespace Lumora {

struct LevelPosition {
  int world = 0;
  int subWorld = 0;
  int level = 0;
  friend bool operator==(const LevelPosition&, const LevelPosition&) = default;
};

// Reads "W/S/L" of three whole numbers; on failure `error` says what is wrong.
std::optional<LevelPosition> ParseLevelPosition(std::string_view text, std::string& error);
std::string LevelPositionText(const LevelPosition& position);

}  // namespace Lumora
