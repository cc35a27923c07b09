/*
 * Works out a level's stars from the hints used and keeps the best result in the preference store.
 */
#include "storage/level_stars.h"

#include <algorithm>

#include "storage/pref_access.h"
#include "storage/pref_catalog.h"

namespace Lumora::LevelStars {

int ForHints(int hintsUsed) {
  if (hintsUsed <= 0) return kMost;
  return hintsUsed <= kHintsForTwo ? 2 : 1;
}

int Of(int world, int subWorld, int level) {
  const PrefKey<int>& key = PrefCatalog::LevelStars;
  // Clamped so that a stored number outside 0 to 3 never reaches callers.
  return std::clamp(ReadPref(key, key.Key(world, subWorld, level)), 0, kMost);
}

int Record(int world, int subWorld, int level, int stars) {
  // A recorded win counts at least one star: stored 2 and given 0 keeps 2.
  const int kept = std::max(Of(world, subWorld, level), std::clamp(stars, 1, kMost));
  const PrefKey<int>& key = PrefCatalog::LevelStars;
  WritePref(key, key.Key(world, subWorld, level), kept);
  return kept;
}

}  // namespace Lumora::LevelStars
