/*
 * Converts a level position to and from its slash-separated text, refusing malformed text with a
 * message and no value.
 */
#include "storage/level_position.h"

#include "storage/number_text.h"

namespace Lumora {
namespace {
std::optional<int> ParseIndex(std::string_view text) {
  const auto value = ParseNumber<int>(text);
  // Zero is allowed; a negative number is refused. No upper limit is checked here.
  return value && *value >= 0 ? value : std::nullopt;
}
}  // namespace

std::optional<LevelPosition> ParseLevelPosition(std::string_view text, std::string& error) {
  // Without a first slash b becomes npos as well, so one test below covers zero and one slash. For
  // "0/1/3", a is 1 and b is 3.
  const size_t a = text.find('/'), b = a == std::string_view::npos ? a : text.find('/', a + 1);
  if (b == std::string_view::npos || text.find('/', b + 1) != std::string_view::npos) {
    error = "level must be written W/S/L, for example 0/1/3, not '" + std::string(text) + "'";
    return std::nullopt;
  }
  const auto w = ParseIndex(text.substr(0, a));
  const auto s = ParseIndex(text.substr(a + 1, b - a - 1));
  const auto l = ParseIndex(text.substr(b + 1));
  if (!w || !s || !l) {
    error = "level must be three whole numbers W/S/L, not '" + std::string(text) + "'";
    return std::nullopt;
  }
  return LevelPosition{*w, *s, *l};
}

std::string LevelPositionText(const LevelPosition& p) {
  return std::to_string(p.world) + "/" + std::to_string(p.subWorld) + "/" + std::to_string(p.level);
}

}  // namespace Lumora
