#pragma once
// Where rectangles go on one page of a texture atlas: row after row ("shelves"), each shelf as
// tall as the rectangle that opened it. Labels of one size share a shelf, so a page of mixed
// sizes wastes little; no rectangle ever overlaps another or the page's edge.
#include <optional>
#include <vector>

namespace Lumora {

struct AtlasRect {
  int x = 0, y = 0, w = 0, h = 0;
  friend bool operator==(const AtlasRect&, const AtlasRect&) = default;
};

struct AtlasShelvesConst {
  // A rectangle joins a shelf at most this many times its own height; a taller shelf would
  // waste the difference on every rectangle placed there (unless the page has no room left).
  static constexpr float kMaxShelfStretch = 1.25f;
};

class AtlasShelves {
 public:
  AtlasShelves(int width, int height) : width_(width), height_(height) {}

  // A free place for a w × h rectangle, or nothing when the page has no room for it.
  std::optional<AtlasRect> Place(int w, int h);
  // Whether a w × h rectangle could go on an empty page at all.
  bool CouldEverHold(int w, int h) const { return w > 0 && h > 0 && w <= width_ && h <= height_; }
  // Empties the page.
  void Clear();

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Rows taken by shelves so far, from the top.
  int UsedHeight() const { return top_; }

 private:
  struct Shelf {
    int y, height, used;
  };
  int width_, height_;
  std::vector<Shelf> shelves_;
  int top_ = 0;  // the first row below the last shelf
};

}  // namespace Lumora
