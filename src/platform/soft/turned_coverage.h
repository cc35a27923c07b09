#pragma once
// Text turned or stretched for a soft canvas: the coverage resampled (bilinearly) into a new
// image once and kept, so a tilted wheel letter costs a plain blend of its pixels on later
// frames. An image depends only on where it sits within a pixel, never on which pixel, so one
// kept copy serves the letter wherever it moves in whole pixels.
#include <cstdint>
#include <list>
#include <vector>

#include "engine/math_types.h"
#include "platform/soft/soft_canvas.h"

namespace Lumora {

struct TurnedCoverageConst {
  static constexpr std::size_t kMaxKept = 64;
};

struct TurnedCoverage {
  std::vector<std::uint8_t> coverage;
  int width = 0, height = 0;
  // The image's corner relative to the whole pixel at or up-left of dst's corner.
  int left = 0, top = 0;
  CoverageImage Image() const { return {coverage.data(), width, height}; }
};

class TurnedCoverageCache {
 public:
  // `source` stretched over `dst` and turned clockwise about `pivot` (relative to dst's corner);
  // `sourceId` names the source's pixels (a new id for new pixels). Valid until the next call.
  const TurnedCoverage& Get(std::uint64_t sourceId, const CoverageImage& source, const RectF& dst, Vec2 pivot,
                            float rotationDeg);

 private:
  struct Key {
    std::uint64_t sourceId;
    float fractionX, fractionY, w, h, pivotX, pivotY, rotationDeg;
    friend bool operator==(const Key&, const Key&) = default;
  };
  std::list<std::pair<Key, TurnedCoverage>> kept_;  // most recent first
};

// The resampling itself, without keeping anything.
TurnedCoverage TurnCoverage(const CoverageImage& source, float fractionX, float fractionY, float w, float h, Vec2 pivot,
                            float rotationDeg);

}  // namespace Lumora
