#include "platform/soft/atlas_shelves.h"

namespace Lumora {

std::optional<AtlasRect> AtlasShelves::Place(int w, int h) {
  if (!CouldEverHold(w, h)) return std::nullopt;
  // The lowest shelf that takes it without much waste; failing that, a new shelf; failing
  // that, any shelf tall enough, since a page that is nearly full is better used than not.
  Shelf* best = nullptr;
  Shelf* anyTallEnough = nullptr;
  for (Shelf& shelf : shelves_) {
    if (shelf.height < h || width_ - shelf.used < w) continue;
    if (!anyTallEnough || shelf.height < anyTallEnough->height) anyTallEnough = &shelf;
    if (static_cast<float>(shelf.height) <= static_cast<float>(h) * AtlasShelvesConst::kMaxShelfStretch &&
        (!best || shelf.height < best->height)) {
      best = &shelf;
    }
  }
  if (!best && top_ + h <= height_) {
    shelves_.push_back({top_, h, 0});
    top_ += h;
    best = &shelves_.back();
  }
  if (!best) best = anyTallEnough;
  if (!best) return std::nullopt;
  const AtlasRect placed{best->used, best->y, w, h};
  best->used += w;
  return placed;
}

void AtlasShelves::Clear() {
  shelves_.clear();
  top_ = 0;
}

}  // namespace Lumora
