#pragma once
// Shared list helpers: the shuffles behind the wheel's arrangement.
#include <vector>

#include "engine/seeded_random.h"

namespace Lumora {

class PluginExtension {
 public:
  // Fisher–Yates from the back: for m = count down to 2, pick j in [0, m), then swap the
  // elements at j and m - 1. The same seed gives the same order on every machine.
  static void Shuffle(std::vector<int>& list, int seed);
  // Seeded from the clock: a fresh order each time.
  static void Shuffle(std::vector<int>& list);
  static void ShuffleWith(std::vector<int>& list, SeededRandom& random);
};

}  // namespace Lumora
