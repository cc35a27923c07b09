/*
 * Each draw moves a 64-bit state on by one multiply and add, and makes its 32 bits from the state
 * before the move. Below and Range draw through NextU32 and may use up several numbers, so
 * repeating a sequence takes the same calls with the same bounds in the same order. A generator
 * has no lock of its own, Shared() included; only the clock replacement and the call counter are
 * atomic.
 */
#include "engine/seeded_random.h"

#include <atomic>
#include <chrono>

namespace Lumora {
namespace {
constexpr uint64_t kPcgMultiplier = 6364136223846793005ULL;
}  // namespace

uint64_t SeededRandom::SplitMix64(uint64_t& state) {
  uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

SeededRandom::SeededRandom(uint64_t seed) {
  uint64_t mix = seed;
  const uint64_t initState = SplitMix64(mix);
  const uint64_t initSequence = SplitMix64(mix);
  Seed(initState, initSequence);
}

SeededRandom::SeededRandom(uint64_t initState, uint64_t initSequence) { Seed(initState, initSequence); }

void SeededRandom::Seed(uint64_t initState, uint64_t initSequence) {
  state_ = 0;
  // The increment must be odd for the state to run through its full period: a sequence of 5 gives
  // 11.
  increment_ = (initSequence << 1u) | 1u;
  NextU32();
  state_ += initState;
  NextU32();
}

namespace {
std::atomic<bool> clockReplaced{false};
std::atomic<uint64_t> replacementSeed{0};
}  // namespace

SeededRandom SeededRandom::FromClock() {
  // Two generators made in the same clock tick must still differ, hence the counter.
  static std::atomic<uint64_t> calls{0};
  if (clockReplaced) return SeededRandom(replacementSeed ^ (calls.fetch_add(1) * 0x9E3779B97F4A7C15ULL));
  const auto ticks = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  const auto wall = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  return SeededRandom(ticks ^ (wall << 1) ^ (calls.fetch_add(1) * 0x9E3779B97F4A7C15ULL));
}

SeededRandom& SeededRandom::Shared() {
  static SeededRandom shared = FromClock();
  return shared;
}

void SeededRandom::ReplaceClockWith(uint64_t seed) {
  // The seed is stored before the flag, so a thread that sees the flag also sees the seed.
  replacementSeed = seed;
  clockReplaced = true;
  Shared() = SeededRandom(seed);
}

uint32_t SeededRandom::NextU32() {
  const uint64_t old = state_;
  state_ = old * kPcgMultiplier + increment_;
  const auto xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rotation = static_cast<uint32_t>(old >> 59u);
  // The mask turns a left shift by 32, undefined when the rotation is 0, into a shift by 0.
  return (xorShifted >> rotation) | (xorShifted << ((0u - rotation) & 31u));
}

uint32_t SeededRandom::Below(uint32_t bound) {
  if (bound == 0) return 0;
  uint64_t product = static_cast<uint64_t>(NextU32()) * bound;
  auto low = static_cast<uint32_t>(product);
  // The threshold is below bound, so a larger low needs no division. For bound 6 it is 4, and low
  // values 0 to 3 are drawn again.
  if (low < bound) {
    // 2^32 mod bound: the count of low values that would over-represent some results.
    const uint32_t threshold = (0u - bound) % bound;
    while (low < threshold) {
      product = static_cast<uint64_t>(NextU32()) * bound;
      low = static_cast<uint32_t>(product);
    }
  }
  return static_cast<uint32_t>(product >> 32u);
}

int SeededRandom::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // The 64-bit step matters for wide ranges: -2000000000 to 2000000000 spans 4000000000, too much
  // for an int.
  const auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(static_cast<int64_t>(minInclusive) + Below(span));
}

}  // namespace Lumora
