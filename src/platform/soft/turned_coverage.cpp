#include "platform/soft/turned_coverage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Lumora {
namespace {
constexpr float kHalfPixel = 0.5f;
constexpr float kFull = 255.f;
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.f;

// Sample coordinates are pinned this far past the image before they become indices: every
// tap there is outside, and the cast to int stays defined.
constexpr float kSampleGuard = 4.f;

// floor(v) for v pinned near the image, without a library call.
int FloorIndex(float v, int limit) {
  v = std::clamp(v, -kSampleGuard, static_cast<float>(limit) + kSampleGuard);
  const int i = static_cast<int>(v);  // towards zero
  return static_cast<float>(i) > v ? i - 1 : i;
}

// Coverage between pixel centres (0..255), zero outside the image.
float Sample(const CoverageImage& image, float u, float v) {
  const float fx = u - kHalfPixel, fy = v - kHalfPixel;
  const int x0 = FloorIndex(fx, image.width), y0 = FloorIndex(fy, image.height);
  const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
  float a = 0, b = 0, c = 0, d = 0;  // the taps up-left, up-right, down-left, down-right
  if (x0 >= 0 && y0 >= 0 && x0 + 1 < image.width && y0 + 1 < image.height) {
    // All four inside: no checks.
    const std::uint8_t* row = image.coverage + static_cast<std::ptrdiff_t>(y0) * image.width + x0;
    a = row[0], b = row[1], c = row[image.width], d = row[image.width + 1];
  } else {
    const auto at = [&](int x, int y) -> float {
      if (x < 0 || y < 0 || x >= image.width || y >= image.height) return 0.f;
      return image
          .coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)];
    };
    a = at(x0, y0), b = at(x0 + 1, y0), c = at(x0, y0 + 1), d = at(x0 + 1, y0 + 1);
  }
  const float top = a + (b - a) * tx;
  const float bottom = c + (d - c) * tx;
  return top + (bottom - top) * ty;
}

// std::lround(v) clamped to a byte, without a library call: halves round away from zero, and
// v less its whole part is exact in float.
std::uint8_t RoundToByte(float v) {
  if (!(v > 0)) return 0;
  if (v >= kFull) return static_cast<std::uint8_t>(kFull);
  const int whole = static_cast<int>(v);
  return static_cast<std::uint8_t>(whole + (v - static_cast<float>(whole) >= kHalfPixel ? 1 : 0));
}
}  // namespace

TurnedCoverage TurnCoverage(const CoverageImage& source, float fractionX, float fractionY, float w, float h, Vec2 pivot,
                            float rotationDeg) {
  TurnedCoverage out;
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
          RoundToByte(Sample(source, u, v));
    }
  }
  return out;
}

const TurnedCoverage& TurnedCoverageCache::Get(std::uint64_t sourceId, const CoverageImage& source, const RectF& dst,
                                               Vec2 pivot, float rotationDeg) {
  const float fractionX = dst.x - std::floor(dst.x), fractionY = dst.y - std::floor(dst.y);
  const Key key{sourceId, fractionX, fractionY, dst.w, dst.h, pivot.x, pivot.y, rotationDeg};
  const auto found = std::find_if(kept_.begin(), kept_.end(), [&](const auto& entry) { return entry.first == key; });
  if (found != kept_.end()) {
    kept_.splice(kept_.begin(), kept_, found);
    return kept_.front().second;
  }
  if (kept_.size() >= TurnedCoverageConst::kMaxKept) kept_.pop_back();
  kept_.emplace_front(key, TurnCoverage(source, fractionX, fractionY, dst.w, dst.h, pivot, rotationDeg));
  return kept_.front().second;
}

}  // namespace Lumora
