/*
 * Checks that seeded draws are exact, repeatable and evenly spread, and that list shuffling keeps
 * those qualities. The generator tests compare raw 32-bit output first, then the bounded draws.
 * The shuffle tests hand PluginExtension either a seed or a live generator whose state moves on
 * between calls. Seeds are fixed except in the clock test and one single-item shuffle, so the
 * statistical bounds give the same verdict on each run.
 */
#include "engine/seeded_random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <vector>

#include "board/wheel/plugin_extension.h"

namespace Lumora {
namespace {

TEST(SeededRandom, MatchesThePcg32ReferenceSequence) {
  // The first outputs of PCG's own demo program for initstate 42, initseq 54.
  SeededRandom random(42u, 54u);
  const std::array<uint32_t, 6> expected = {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u,
                                            0x83d2f293u, 0xbfa4784bu, 0xcbed606eu};
  for (uint32_t value : expected) EXPECT_EQ(random.NextU32(), value);
}

TEST(SeededRandom, SameSeedSameSequenceDifferentSeedDifferentSequence) {
  SeededRandom a(7), b(7), c(8);
  std::vector<uint32_t> sa, sb, sc;
  for (int i = 0; i < 16; ++i) {
    sa.push_back(a.NextU32());
    sb.push_back(b.NextU32());
    sc.push_back(c.NextU32());
  }
  // The draws above are interleaved, so equality also shows that each generator keeps its own
  // state.
  EXPECT_EQ(sa, sb);
  EXPECT_NE(sa, sc);
}

TEST(SeededRandom, BelowStaysInRangeAndCoversItEvenly) {
  SeededRandom random(2024);
  // 7 does not divide 2^32, so a plain modulo would be biased; the counts must stay close
  // to even (a 6-sigma band for 70000 draws).
  constexpr uint32_t kBound = 7;
  constexpr int kDraws = 70000;
  std::array<int, kBound> counts{};
  for (int i = 0; i < kDraws; ++i) {
    const uint32_t v = random.Below(kBound);
    ASSERT_LT(v, kBound);
    ++counts[v];
  }
  // Each value is expected 10000 times. One sigma is sqrt(70000 * 1/7 * 6/7), about 92, so a count
  // may stray by 552.
  for (int count : counts) EXPECT_NEAR(count, kDraws / 7, 6 * 92);
  // A bound of zero has no value below it; the call must still return, and gives 0.
  EXPECT_EQ(random.Below(0), 0u);
  EXPECT_EQ(random.Below(1), 0u);
}

TEST(SeededRandom, RangeCoversBothEndsOfATilt) {
  SeededRandom random(5);
  int lowest = 100, highest = -100;
  for (int i = 0; i < 2000; ++i) {
    const int v = random.Range(-10, 10);
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
  }
  // The upper bound is exclusive: Range(-10, 10) gives -10 to 9, while the empty range (3, 3)
  // gives its start.
  EXPECT_EQ(lowest, -10);
  EXPECT_EQ(highest, 9);
  EXPECT_EQ(random.Range(3, 3), 3);
}

TEST(SeededRandom, ClockSeededGeneratorsDiffer) {
  SeededRandom a = SeededRandom::FromClock();
  SeededRandom b = SeededRandom::FromClock();
  EXPECT_NE(a.NextU32(), b.NextU32());
}

TEST(PluginExtensionShuffle, SeededShuffleIsARepeatablePermutation) {
  std::vector<int> first(9), second(9);
  std::iota(first.begin(), first.end(), 0);
  second = first;
  PluginExtension::Shuffle(first, 3);
  PluginExtension::Shuffle(second, 3);
  EXPECT_EQ(first, second);
  // Sorting a copy back to 0..8 shows that no element was lost or doubled.
  std::vector<int> sorted = first;
  std::sort(sorted.begin(), sorted.end());
  std::vector<int> identity(9);
  std::iota(identity.begin(), identity.end(), 0);
  EXPECT_EQ(sorted, identity);
}

TEST(PluginExtensionShuffle, EveryOrderOfThreeIsReachedAboutEqually) {
  // Fisher–Yates with an unbiased pick gives each of the 6 orders 1/6 of the time.
  SeededRandom random(99);
  std::map<std::vector<int>, int> seen;
  constexpr int kRuns = 6000;
  for (int i = 0; i < kRuns; ++i) {
    std::vector<int> list = {0, 1, 2};
    // One generator serves all runs; reseeding it inside the loop would repeat a single order 6000
    // times.
    PluginExtension::ShuffleWith(list, random);
    ++seen[list];
  }
  // Checked before the counts, because the loop below sees only orders that occurred. One sigma is
  // sqrt(6000 * 1/6 * 5/6), about 29.
  ASSERT_EQ(seen.size(), 6u);
  for (const auto& [order, count] : seen) EXPECT_NEAR(count, kRuns / 6, 6 * 29);
}

TEST(PluginExtensionShuffle, ShortListsAreLeftAlone) {
  std::vector<int> empty, one = {4};
  PluginExtension::Shuffle(empty, 1);
  PluginExtension::Shuffle(one);
  EXPECT_TRUE(empty.empty());
  EXPECT_EQ(one, std::vector<int>{4});
}

}  // namespace
}  // namespace Lumora
