#pragma once
// Our own pseudo-random generator, so a seed gives the same numbers on every machine and
// compiler (the standard library's distributions are not portable across vendors).
//
// Generator: PCG32 (XSH-RR output, 64-bit LCG state, M. O'Neill 2014). A user seed is
// spread into the initial state and stream with SplitMix64, so nearby seeds (level 1,
// level 2, ...) give unrelated sequences.
// Range reduction: Lemire's multiply-and-reject ("Fast Random Integer Generation in an
// Interval", 2019): exactly uniform, with a division only on the rare rejection path.
#include <cstdint>

namespace Lumora {

class SeededRandom {
 public:
  explicit SeededRandom(uint64_t seed);
  // The generator's raw seeding (initial state and stream selector), as in PCG's own
  // reference code; the reference output sequences apply to it.
  SeededRandom(uint64_t initState, uint64_t initSequence);

  // Seeded from a clock-derived value: different on every call.
  static SeededRandom FromClock();
  // One clock-seeded generator shared by the game's unseeded draws (tilts, praise).
  static SeededRandom& Shared();
  // From now on the "clock" seeds come from `seed` instead (and Shared() starts again from
  // it), so a recorded play replays with the same shuffles, tilts and praise.
  static void ReplaceClockWith(uint64_t seed);

  uint32_t NextU32();
  // Uniform in [0, bound); 0 when bound is 0.
  uint32_t Below(uint32_t bound);
  // Uniform whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);

  static uint64_t SplitMix64(uint64_t& state);

 private:
  void Seed(uint64_t initState, uint64_t initSequence);
  uint64_t state_ = 0;
  uint64_t increment_ = 1;
};

}  // namespace Lumora
