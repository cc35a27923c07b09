/*
 * Works out how far the player had got when the stored frontier is incomplete. One estimate comes
 * from the per-level keys present in the store, another from a count of completed levels; the
 * search then combines a lower bound with whichever frontier parts could still be read. Positions
 * compare by world, then sub-world, then level.
 */
#include "storage/frontier_recovery.h"

#include <algorithm>
#include <tuple>

#include "storage/const.h"
#include "storage/level_counts.h"
#include "storage/number_text.h"
#include "storage/pref_catalog.h"

namespace Lumora {
namespace {

// The tuple holds references, so the position passed in must outlive the comparison.
auto Order(const LevelPosition& p) { return std::tie(p.world, p.subWorld, p.level); }

// "W_S_L" after a per-level key's prefix, when it names a level that exists.
std::optional<LevelPosition> ParseLevelSuffix(std::string_view text) {
  const std::size_t a = text.find('_');
  const std::size_t b = a == std::string_view::npos ? a : text.find('_', a + 1);
  if (b == std::string_view::npos) return std::nullopt;
  const auto w = ParseNumber<int>(text.substr(0, a));
  const auto s = ParseNumber<int>(text.substr(a + 1, b - a - 1));
  const auto l = ParseNumber<int>(text.substr(b + 1));
  // The world and sub-world ranges are tested before GetNumLevels is called, so it is asked only
  // about indexes inside the table. "1_2_7" passes only if sub-world 2 of world 1 has at least 8
  // levels.
  if (!w || !s || !l || *w < 0 || *w >= Const::NUM_WORLD || *s < 0 || *s >= Const::NUM_SUBWORLD || *l < 0 ||
      *l >= Utils::GetNumLevels(*w, *s))
    return std::nullopt;
  return LevelPosition{*w, *s, *l};
}

}  // namespace

bool IsFrontierPosition(const LevelPosition& p) {
  // The end position's world lies one past the last named one and would fail the range test below,
  // so it is accepted first.
  if (p == LevelPosition{Const::NUM_NAMED_WORLD, 0, 0}) return true;
  return p.world >= 0 && p.world < Const::NUM_NAMED_WORLD && p.subWorld >= 0 && p.subWorld < Const::NUM_SUBWORLD &&
         p.level >= 0 && p.level < Utils::GetNumLevels(p.world, p.subWorld);
}

// Uses up whole sub-worlds until the rest fits in one. If the first two hold 5 and 8 levels, 7
// leaves 2 and gives {0, 1, 2}, while 5 gives {0, 1, 0}. A negative number is clamped to level 0.
LevelPosition PositionAfterLevels(int levels) {
  for (int w = 0; w < Const::NUM_NAMED_WORLD; ++w) {
    for (int s = 0; s < Const::NUM_SUBWORLD; ++s) {
      const int count = Utils::GetNumLevels(w, s);
      if (levels < count) return {w, s, std::max(levels, 0)};
      levels -= count;
    }
  }
  return {Const::NUM_NAMED_WORLD, 0, 0};
}

std::optional<LevelPosition> FurthestReachedLevel(const std::map<std::string, PrefsValue>& entries) {
  std::optional<LevelPosition> furthest;
  // The map runs in text order, where "10" comes before "9", so the last match need not be the
  // furthest and every one is compared.
  for (const auto& [key, value] : entries) {
    for (const std::string_view prefix :
         {PrefCatalog::PanWordIndexes.prefix, PrefCatalog::ExtraWords.prefix, PrefCatalog::NumHintUsed.prefix}) {
      if (!std::string_view(key).starts_with(prefix)) continue;
      const auto position = ParseLevelSuffix(std::string_view(key).substr(prefix.size()));
      if (position && (!furthest || Order(*position) > Order(*furthest))) furthest = position;
    }
  }
  return furthest;
}

LevelPosition RecoverFrontier(const std::array<std::optional<int>, 3>& parts, std::optional<LevelPosition> reached) {
  const LevelPosition floor = reached.value_or(LevelPosition{});
  for (int w = floor.world; w < Const::NUM_WORLD; ++w) {
    if (parts[0] && *parts[0] != w) continue;
    for (int s = 0; s < Const::NUM_SUBWORLD; ++s) {
      if (parts[1] && *parts[1] != s) continue;
      for (int l = 0; l < Utils::GetNumLevels(w, s); ++l) {
        if (parts[2] && *parts[2] != l) continue;
        const LevelPosition candidate{w, s, l};
        // Sub-worlds and levels restart from 0 even in the floor's own world, so earlier positions
        // must be turned down here. With {1, 2, 3} reached and only sub-world 0 readable, {1, 0,
        // 0} is too early and the search goes on to {2, 0, 0}, if that level exists.
        if (Order(candidate) >= Order(floor)) return candidate;
      }
    }
  }
  return floor;
}

}  // namespace Lumora
