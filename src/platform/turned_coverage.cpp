/*
 * Turns a coverage image about a pivot and resamples it onto whole pixels. TurnCoverage sizes the
 * output from the turned corners, then maps each output pixel back into the source and blends the
 * four pixels around that point. The cache in front passes on only the fractional part of the
 * destination's position, so an image moved by whole pixels is not computed again; the result's
 * left and top therefore count from the floored position.
 */
#include "platform/turned_coverage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Lumora {
namespace {
constexpr float kHalfPixel = 0.5f;
constexpr float kFull = 255.f;
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.f;

// Coverage between pixel centres (0..255), zero outside the image.
float Sample(const CoverageImage& image, float u, float v) {
  // Pixel k has its centre at k + 0.5. For u = 2.25, fx is 1.75, so pixels 1 and 2 are blended
  // with weights 0.25 and 0.75.
  const float fx = u - kHalfPixel, fy = v - kHalfPixel;
  const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
  const auto at = [&](int x, int y) -> float {
    // Neighbours outside count as zero, so the border fades out instead of repeating its edge
    // pixels.
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return 0.f;
    return image.coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)];
  };
  const float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * tx;
  const float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * tx;
  return top + (bottom - top) * ty;
}
}  // namespace

TurnedCoverage TurnCoverage(const CoverageImage& source, float fractionX, float fractionY, float w, float h,
                            Vec2 pivot, float rotationDeg) {
  TurnedCoverage out;
  // Written as !(w > 0) so that NaN is refused too; w and h are divisors below.
  if (!source.coverage || source.width <= 0 || source.height <= 0 || !(w > 0) || !(h > 0)) return out;
  const float turn = rotationDeg * kDegToRad, cs = std::cos(turn), sn = std::sin(turn);
  const Vec2 centre{fractionX + pivot.x, fractionY + pivot.y};
  float left = centre.x, right = centre.x, top = centre.y, bottom = centre.y;
  for (const Vec2 corner : {Vec2{0, 0}, Vec2{w, 0}, Vec2{0, h}, Vec2{w, h}}) {
    const Vec2 d = corner - pivot;
    const Vec2 p{centre.x + d.x * cs - d.y * sn, centre.y + d.x * sn + d.y * cs};
    left = std::min(left, p.x), right = std::max(right, p.x), top = std::min(top, p.y), bottom = std::max(bottom, p.y);
  }
  // A pixel samples the image when its centre maps to within half a source pixel of it.
  out.left = static_cast<int>(std::floor(left - 1)), out.top = static_cast<int>(std::floor(top - 1));
  // With left = 2.6 and right = 10.3, out.left is floor(1.6) = 1 and the width is ceil(11.3) - 1 =
  // 11.
  out.width = static_cast<int>(std::ceil(right + 1)) - out.left;
  out.height = static_cast<int>(std::ceil(bottom + 1)) - out.top;
  out.coverage.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height), 0);
  const float scaleX = static_cast<float>(source.width) / w, scaleY = static_cast<float>(source.height) / h;
  for (int y = 0; y < out.height; ++y) {
    const float dy = static_cast<float>(out.top + y) + kHalfPixel - centre.y;
    for (int x = 0; x < out.width; ++x) {
      const float dx = static_cast<float>(out.left + x) + kHalfPixel - centre.x;
      // Undo the turn about the pivot, then the stretch.
      const float u = (dx * cs + dy * sn + pivot.x) * scaleX, v = (dy * cs - dx * sn + pivot.y) * scaleY;
      out.coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width) + static_cast<std::size_t>(x)] =
          static_cast<std::uint8_t>(std::clamp(std::lround(Sample(source, u, v)), 0l, static_cast<long>(kFull)));
    }
  }
  return out;
}

const TurnedCoverage& TurnedCoverageCache::Get(std::uint64_t sourceId, const CoverageImage& source, const RectF& dst,
                                               Vec2 pivot, float rotationDeg) {
  const float fractionX = dst.x - std::floor(dst.x), fractionY = dst.y - std::floor(dst.y);
  // Positions 12.25 and 40.25 give the same key. The pixels are not compared, so changed coverage
  // needs a new sourceId.
  const Key key{sourceId, fractionX, fractionY, dst.w, dst.h, pivot.x, pivot.y, rotationDeg};
  const auto found = std::find_if(kept_.begin(), kept_.end(), [&](const auto& entry) { return entry.first == key; });
  if (found != kept_.end()) {
    // Moves the entry to the front without copying it, which keeps the least recently used one at
    // the back for eviction.
    kept_.splice(kept_.begin(), kept_, found);
    return kept_.front().second;
  }
  // Eviction destroys the last entry, so a returned reference holds only until later misses push
  // its entry out.
  if (kept_.size() >= TurnedCoverageConst::kMaxKept) kept_.pop_back();
  kept_.emplace_front(key, TurnCoverage(source, fractionX, fractionY, dst.w, dst.h, pivot, rotationDeg));
  return kept_.front().second;
}

}  // namespace Lumora
