// Placing rectangles on an atlas page: never overlapping, never past the edge, labels of one
// size sharing a shelf, and a full page saying so.
#include <gtest/gtest.h>

#include <vector>

#include "platform/soft/atlas_shelves.h"

namespace Lumora {
namespace {

bool Overlap(const AtlasRect& a, const AtlasRect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Places every size in turn until the page refuses one; returns what was placed.
std::vector<AtlasRect> Fill(AtlasShelves& page, const std::vector<std::pair<int, int>>& sizes) {
  std::vector<AtlasRect> placed;
  for (std::size_t k = 0;; ++k) {
    const auto [w, h] = sizes[k % sizes.size()];
    const auto rect = page.Place(w, h);
    if (!rect) return placed;
    EXPECT_EQ(rect->w, w);
    EXPECT_EQ(rect->h, h);
    placed.push_back(*rect);
  }
}

TEST(AtlasShelves, MixedSizesFillThePageWithoutOverlapOrCrossingItsEdge) {
  AtlasShelves page(256, 256);
  // Labels of several font sizes, as a screen has them.
  const auto placed = Fill(page, {{40, 14}, {90, 30}, {17, 14}, {120, 52}, {33, 22}, {8, 9}});
  ASSERT_GT(placed.size(), 20u);
  int area = 0;
  for (std::size_t a = 0; a < placed.size(); ++a) {
    const AtlasRect& r = placed[a];
    EXPECT_GE(r.x, 0);
    EXPECT_GE(r.y, 0);
    EXPECT_LE(r.x + r.w, 256);
    EXPECT_LE(r.y + r.h, 256);
    area += r.w * r.h;
    for (std::size_t b = a + 1; b < placed.size(); ++b) EXPECT_FALSE(Overlap(r, placed[b])) << a << " and " << b;
  }
  EXPECT_GT(area, 256 * 256 / 2) << "the page is used well";
}

TEST(AtlasShelves, AFullPageRefusesAndAClearedOneTakesAgain) {
  AtlasShelves page(64, 64);
  const auto placed = Fill(page, {{32, 32}});
  EXPECT_EQ(placed.size(), 4u);
  EXPECT_FALSE(page.Place(32, 32));
  page.Clear();
  EXPECT_EQ(page.UsedHeight(), 0);
  EXPECT_EQ(page.Place(32, 32), (AtlasRect{0, 0, 32, 32}));
}

TEST(AtlasShelves, ARectangleLargerThanThePageIsNeverPlaced) {
  AtlasShelves page(128, 128);
  struct Case {
    int w, h;
    bool fits;
  };
  for (const Case c :
       {Case{128, 128, true}, Case{129, 10, false}, Case{10, 129, false}, Case{0, 10, false}, Case{10, -1, false}}) {
    EXPECT_EQ(page.CouldEverHold(c.w, c.h), c.fits) << c.w << "x" << c.h;
    AtlasShelves empty(128, 128);
    EXPECT_EQ(empty.Place(c.w, c.h).has_value(), c.fits) << c.w << "x" << c.h;
  }
}

TEST(AtlasShelves, LabelsOfOneSizeShareAShelfAndSmallOnesDoNotTakeTallShelves) {
  AtlasShelves page(256, 256);
  const auto tall = page.Place(50, 40);
  const auto small = page.Place(50, 12);
  const auto tallAgain = page.Place(50, 38);
  ASSERT_TRUE(tall && small && tallAgain);
  EXPECT_EQ(tallAgain->y, tall->y) << "a label nearly as tall joins the tall shelf";
  EXPECT_EQ(small->y, 40) << "a small label opens a shelf of its own instead of wasting the tall one";
}

TEST(AtlasShelves, ANearlyFullPageStillUsesRoomOnTallerShelves) {
  AtlasShelves page(100, 50);
  ASSERT_TRUE(page.Place(10, 50));  // one shelf as tall as the page
  const auto small = page.Place(10, 10);
  ASSERT_TRUE(small) << "no room for a new shelf, so the tall one takes it";
  EXPECT_EQ(small->x, 10);
}

}  // namespace
}  // namespace Lumora
