#pragma once
// A small seeded generator with its own arithmetic, so the same seed gives the same levels
// with every standard library (the standard distributions differ between vendors).
#include <cstdint>

namespace Lumora::LevelGen {

class Prng {
 public:
  explicit Prng(uint64_t seed) : state_(seed) {}

  // SplitMix64.
  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  // Uniform in [0, bound); bound must be positive. Rejection keeps it unbiased.
  uint64_t Below(uint64_t bound) {
    const uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    uint64_t value = Next();
    while (value >= limit) value = Next();
    return value % bound;
  }

 private:
  uint64_t state_;
};

}  // namespace Lumora::LevelGen
