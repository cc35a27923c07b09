#include "platform/soft_canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#if defined(__SSE2__)
constexpr std::uint32_t kRgbMask = 0x00ffffff;
#include <emmintrin.h>
#endif

namespace Lumora {
namespace {
constexpr float kHalfPixel = 0.5f;
constexpr unsigned kOpaque = 255;
constexpr unsigned kChannelMask = 0xff;
constexpr int kRedShift = 16, kGreenShift = 8;
constexpr float kQuarterTurnDeg = 90.f;
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.f;
// Points closer than this are one point; keeps zero-length edges out of the polygon's normals.
constexpr float kSamePointDistance = 1e-3f;
// Float positions are pinned this far outside the buffer before they become pixel indices.
constexpr float kIndexGuard = 2.f;

constexpr int kByteBits = 8;
// The red and blue bytes of a pixel, each in its own 16-bit lane so one multiply serves both.
constexpr std::uint32_t kLaneMask = 0x00ff00ff;
constexpr std::uint32_t kLaneHalf = 0x00800080;

std::uint32_t Pack(PixelColour c) {
  return (std::uint32_t{c.r} << kRedShift) | (std::uint32_t{c.g} << kGreenShift) | std::uint32_t{c.b};
}
// Each lane divided by 255 and rounded; lanes hold at most 255 * 255.
std::uint32_t DivideLanesBy255(std::uint32_t v) {
  v += kLaneHalf;
  return ((v + ((v >> kByteBits) & kLaneMask)) >> kByteBits) & kLaneMask;
}
// src over dst with the source and alpha fixed, its products worked out once: a run of
// pixels then costs one multiply per lane each. The green lane shares its word with the
// unused top byte, which is dropped.
class ConstantBlend {
 public:
  ConstantBlend(std::uint32_t src, unsigned alpha)
      : keep_(kOpaque - alpha), redBlue_((src & kLaneMask) * alpha), green_(((src >> kGreenShift) & kLaneMask) * alpha) {}
  std::uint32_t Over(std::uint32_t dst) const {
    const std::uint32_t redBlue = DivideLanesBy255((dst & kLaneMask) * keep_ + redBlue_);
    const std::uint32_t green = DivideLanesBy255(((dst >> kGreenShift) & kLaneMask) * keep_ + green_) & kChannelMask;
    return redBlue | (green << kGreenShift);
  }

 private:
  std::uint32_t keep_, redBlue_, green_;
};
// ConstantBlend::Over along a run. With SSE2, four pixels at once, one 16-bit lane per
// channel (every sum stays under 65536, so the rounding is the same to the bit).
void BlendRun(std::uint32_t* row, int count, std::uint32_t src, unsigned alpha) {
  int x = 0;
#if defined(__SSE2__)
  constexpr int kPixelsPerVector = 4;
  const __m128i zero = _mm_setzero_si128();
  const __m128i keep = _mm_set1_epi16(static_cast<short>(kOpaque - alpha));
  const __m128i half = _mm_set1_epi16(static_cast<short>((kOpaque + 1) / 2));
  const __m128i rgb = _mm_set1_epi32(static_cast<int>(kRgbMask));
  // The source's channels times alpha, for both pixels of a half vector; none in the top byte.
  const __m128i source = _mm_mullo_epi16(_mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(src & kRgbMask)), zero),
                                         _mm_set1_epi16(static_cast<short>(alpha)));
  const auto over = [&](__m128i dst) {
    const __m128i v = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(dst, keep), source), half);
    return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, kByteBits)), kByteBits);
  };
  for (; x + kPixelsPerVector <= count; x += kPixelsPerVector) {
    auto* at = reinterpret_cast<__m128i*>(row + x);
    const __m128i dst = _mm_loadu_si128(at);
    const __m128i blended = _mm_packus_epi16(over(_mm_unpacklo_epi8(dst, zero)), over(_mm_unpackhi_epi8(dst, zero)));
    _mm_storeu_si128(at, _mm_and_si128(blended, rgb));
  }
#endif
  const ConstantBlend blend(src, alpha);
  for (; x < count; ++x) row[x] = blend.Over(row[x]);
}
// src over dst with alpha out of 255, straight alpha, as SDL_BLENDMODE_BLEND does.
std::uint32_t Mix(std::uint32_t dst, std::uint32_t src, unsigned alpha) { return ConstantBlend(src, alpha).Over(dst); }
// Coverage of a pixel whose centre lies at signed distance d from an edge (negative inside).
float EdgeCoverage(float d) { return std::clamp(kHalfPixel - d, 0.f, 1.f); }
// Coverage of a pixel whose centre lies at t across a band from -half to half. Stays right
// for bands thinner than a pixel, which fade instead of staying half covered.
float BandCoverage(float t, float half) {
  return std::clamp(std::min(t + kHalfPixel, half) - std::max(t - kHalfPixel, -half), 0.f, 1.f);
}
float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
bool Finite(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }
Vec2 PixelCentre(int x, int y) { return {static_cast<float>(x) + kHalfPixel, static_cast<float>(y) + kHalfPixel}; }

// Half the width of a row of an upright rounded box, |dy| from its centre; negative when the
// row misses the box.
float RoundedBoxHalfChord(float ay, float halfW, float halfH, float radius) {
  if (halfW < 0 || ay > halfH) return -1;
  const float straight = halfH - radius;
  if (ay <= straight) return halfW;
  const float into = ay - straight;
  return halfW - radius + std::sqrt(std::max(radius * radius - into * into, 0.f));
}

struct Interval {
  float low = std::numeric_limits<float>::infinity(), high = -std::numeric_limits<float>::infinity();
  void Join(float a, float b) { low = std::min(low, a), high = std::max(high, b); }
};
// The x values where the line y = py lies within `reach` of segment ab. The capsule is convex,
// so its slice is one interval: the union of the slices of its two end discs and its band.
Interval CapsuleRow(Vec2 a, Vec2 b, float reach, float py) {
  Interval slice;
  for (const Vec2 end : {a, b}) {
    const float dy = py - end.y, chordSq = reach * reach - dy * dy;
    if (chordSq >= 0) slice.Join(end.x - std::sqrt(chordSq), end.x + std::sqrt(chordSq));
  }
  const Vec2 ab = b - a;
  const float length = Length(ab);
  if (length <= 0) return slice;
  // Along the segment 0 <= t <= length and across it |s| <= reach, both linear in x.
  float low = -std::numeric_limits<float>::infinity(), high = std::numeric_limits<float>::infinity();
  const auto within = [&](float atZero, float perX, float from, float to) {
    if (perX == 0) {
      if (atZero < from || atZero > to) low = high + 1;
      return;
    }
    float x0 = (from - atZero) / perX, x1 = (to - atZero) / perX;
    if (x0 > x1) std::swap(x0, x1);
    low = std::max(low, x0), high = std::min(high, x1);
  };
  const Vec2 along{ab.x / length, ab.y / length};
  const float dy = py - a.y;
  within(-a.x * along.x + dy * along.y, along.x, 0, length);
  within(a.x * along.y + dy * along.x, -along.y, -reach, reach);
  if (low <= high) slice.Join(low, high);
  return slice;
}

// The first pixel index whose centre is at or right of v.
int FirstCentreAtOrAfter(float v, int limit) {
  return static_cast<int>(std::ceil(std::clamp(v - kHalfPixel, -kIndexGuard, static_cast<float>(limit) + kIndexGuard)));
}
// One past the last pixel index whose centre is at or left of v.
int PastCentreAtOrBefore(float v, int limit) {
  return static_cast<int>(std::floor(std::clamp(v - kHalfPixel, -kIndexGuard, static_cast<float>(limit) + kIndexGuard))) + 1;
}
}  // namespace

SoftCanvas::Span SoftCanvas::ClipColumns(float left, float right) const {
  if (!(left <= right)) return {0, 0};
  const int begin = std::max(0, FirstCentreAtOrAfter(left, target_.width));
  const int end = std::min(target_.width, PastCentreAtOrBefore(right, target_.width));
  return {begin, std::max(begin, end)};
}

SoftCanvas::Span SoftCanvas::ClipRows(float top, float bottom) const {
  if (!(top <= bottom)) return {0, 0};
  const int begin = std::max(0, FirstCentreAtOrAfter(top, target_.height));
  const int end = std::min(target_.height, PastCentreAtOrBefore(bottom, target_.height));
  return {begin, std::max(begin, end)};
}

unsigned SoftCanvas::AlphaAt(PixelColour colour, float coverage) {
  return static_cast<unsigned>(static_cast<float>(colour.a) * coverage + kHalfPixel);
}

void SoftCanvas::BlendAlpha(int x, int y, std::uint32_t src, unsigned alpha) {
  if (alpha == 0) return;
  std::uint32_t& dst = target_.pixels[static_cast<std::ptrdiff_t>(y) * target_.pitch + x];
  dst = alpha >= kOpaque ? src : Mix(dst, src, alpha);
}

void SoftCanvas::Blend(int x, int y, PixelColour colour, float coverage) {
  BlendAlpha(x, y, Pack(colour), AlphaAt(colour, coverage));
}

void SoftCanvas::FillRow(int y, Span columns, PixelColour colour) {
  if (columns.begin >= columns.end) return;
  if (colour.a == kOpaque) {
    std::uint32_t* row = target_.pixels + static_cast<std::ptrdiff_t>(y) * target_.pitch;
    std::fill(row + columns.begin, row + columns.end, Pack(colour));
    return;
  }
  BlendRun(target_.pixels + static_cast<std::ptrdiff_t>(y) * target_.pitch + columns.begin, columns.end - columns.begin,
           Pack(colour), colour.a);
}

template <class CoverageAt>
void SoftCanvas::PaintBox(float left, float top, float right, float bottom, PixelColour colour, CoverageAt coverageAt) {
  const Span rows = ClipRows(top, bottom), columns = ClipColumns(left, right);
  for (int y = rows.begin; y < rows.end; ++y) {
    for (int x = columns.begin; x < columns.end; ++x) {
      const float coverage = coverageAt(PixelCentre(x, y));
      if (coverage > 0) Blend(x, y, colour, coverage);
    }
  }
}

void SoftCanvas::FillRect(const RectF& rect, PixelColour colour, float cornerRadius, float rotationDeg) {
  if (colour.a == 0 || !(rect.w > 0) || !(rect.h > 0) || !std::isfinite(rotationDeg)) return;
  const Vec2 centre{rect.x + rect.w / 2, rect.y + rect.h / 2};
  if (!Finite(centre)) return;
  float halfW = rect.w / 2, halfH = rect.h / 2;
  if (cornerRadius <= 0 && std::fmod(rotationDeg, kQuarterTurnDeg) == 0) {
    if (std::lround(rotationDeg / kQuarterTurnDeg) % 2 != 0) std::swap(halfW, halfH);
    // Half-open on the right and bottom, so rectangles that share an edge share no pixel.
    const Span columns{std::max(0, FirstCentreAtOrAfter(centre.x - halfW, target_.width)),
                       std::min(target_.width, FirstCentreAtOrAfter(centre.x + halfW, target_.width))};
    const Span rows{std::max(0, FirstCentreAtOrAfter(centre.y - halfH, target_.height)),
                    std::min(target_.height, FirstCentreAtOrAfter(centre.y + halfH, target_.height))};
    for (int y = rows.begin; y < rows.end; ++y) FillRow(y, columns, colour);
    return;
  }
  const float radius = std::clamp(cornerRadius, 0.f, std::min(halfW, halfH));
  if (std::fmod(rotationDeg, kQuarterTurnDeg) == 0) {
    if (std::lround(rotationDeg / kQuarterTurnDeg) % 2 != 0) std::swap(halfW, halfH);
    return FillUprightRoundedBox(centre, halfW, halfH, radius, colour);
  }
  const float innerW = halfW - radius, innerH = halfH - radius;
  const float turn = rotationDeg * kDegToRad, cs = std::cos(turn), sn = std::sin(turn);
  const float reachX = std::abs(cs) * halfW + std::abs(sn) * halfH + kHalfPixel;
  const float reachY = std::abs(sn) * halfW + std::abs(cs) * halfH + kHalfPixel;
  PaintBox(centre.x - reachX, centre.y - reachY, centre.x + reachX, centre.y + reachY, colour, [&](Vec2 p) {
    const float dx = p.x - centre.x, dy = p.y - centre.y;
    // Into the rectangle's own frame (undoing the clockwise turn), folded into one quadrant.
    const float qx = std::abs(dx * cs + dy * sn) - innerW, qy = std::abs(dy * cs - dx * sn) - innerH;
    const float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
    return EdgeCoverage(std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - radius);
  });
}

void SoftCanvas::FillCircle(Vec2 centre, float radius, PixelColour colour) {
  if (colour.a == 0 || !(radius > 0) || !Finite(centre) || !std::isfinite(radius)) return;
  // A circle is a square whose corners are rounded all the way.
  FillUprightRoundedBox(centre, radius, radius, radius, colour);
}

void SoftCanvas::FillUprightRoundedBox(Vec2 centre, float halfW, float halfH, float radius, PixelColour colour) {
  const auto [shape, known] =
      shapes_.Find({ShapeKey::Kind::RoundedBox, colour.a, centre.x, centre.y, halfW, halfH, radius});
  if (!known) PlanUprightRoundedBox(*shape, centre, halfW, halfH, radius, colour);
  Paint(*shape, colour);
}

void SoftCanvas::PlanUprightRoundedBox(ShapeRows& shape, Vec2 centre, float halfW, float halfH, float radius,
                                       PixelColour colour) const {
  shape.fillsMiddle = true;
  const float innerW = halfW - radius, innerH = halfH - radius;
  const Span rows = ClipRows(centre.y - halfH - kHalfPixel, centre.y + halfH + kHalfPixel);
  // Rows along the straight sides, clear of the corners, are all alike: the rim of the first
  // is worked out and then repeated. (With a radius under half a pixel their inner pixels
  // would depend on the row too.)
  std::size_t straightRow = 0;  // one past the index of a straight row planned already
  for (int y = rows.begin; y < rows.end; ++y) {
    const float dy = PixelCentre(0, y).y - centre.y;
    const bool straight = radius >= kHalfPixel && std::abs(dy) <= innerH;
    if (straight && straightRow) {
      ShapeRows::Row row = shape.rows[straightRow - 1];
      row.y = y;
      shape.rows.push_back(row);
      continue;
    }
    const float reach = RoundedBoxHalfChord(std::abs(dy), halfW + kHalfPixel, halfH + kHalfPixel, radius + kHalfPixel);
    if (reach < 0) continue;
    const Span columns = ClipColumns(centre.x - reach, centre.x + reach);
    // Pixels wholly inside need no distance: fill them as one run.
    Span inside{columns.end, columns.end};
    const float solid = RoundedBoxHalfChord(std::abs(dy), halfW - kHalfPixel, halfH - kHalfPixel,
                                            std::max(radius - kHalfPixel, 0.f));
    if (solid >= 0) {
      const Span run = ClipColumns(centre.x - solid, centre.x + solid);
      if (run.begin < run.end) inside = run;
    }
    const float qy = std::abs(dy) - innerH, oy = std::max(qy, 0.f);
    const auto edge = [&](int x) {
      const float qx = std::abs(PixelCentre(x, y).x - centre.x) - innerW, ox = std::max(qx, 0.f);
      const float coverage = EdgeCoverage(std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - radius);
      shape.alphas.push_back(static_cast<std::uint8_t>(AlphaAt(colour, coverage)));
    };
    shape.rows.push_back({y, columns.begin, inside.begin, inside.end, columns.end,
                          static_cast<std::uint32_t>(shape.alphas.size())});
    for (int x = columns.begin; x < inside.begin; ++x) edge(x);
    for (int x = inside.end; x < columns.end; ++x) edge(x);
    if (straight) straightRow = shape.rows.size();
  }
}

void SoftCanvas::Paint(const ShapeRows& shape, PixelColour colour) {
  const std::uint32_t src = Pack(colour);
  for (const ShapeRows::Row& row : shape.rows) {
    const std::uint8_t* alpha = shape.alphas.data() + row.firstAlpha;
    for (int x = row.begin; x < row.middleBegin; ++x) BlendAlpha(x, row.y, src, *alpha++);
    if (shape.fillsMiddle) FillRow(row.y, {row.middleBegin, row.middleEnd}, colour);
    for (int x = row.middleEnd; x < row.end; ++x) BlendAlpha(x, row.y, src, *alpha++);
  }
}

void SoftCanvas::EndFrame() { shapes_.EndFrame(); }

void SoftCanvas::StrokeCircle(Vec2 centre, float radius, float width, PixelColour colour) {
  if (colour.a == 0 || !(radius > 0) || !(width > 0) || !Finite(centre) || !std::isfinite(radius + width)) return;
  const auto [shape, known] = shapes_.Find({ShapeKey::Kind::Ring, colour.a, centre.x, centre.y, radius, width, 0});
  if (!known) PlanRing(*shape, centre, radius, width, colour);
  Paint(*shape, colour);
}

void SoftCanvas::PlanRing(ShapeRows& shape, Vec2 centre, float radius, float width, PixelColour colour) const {
  shape.fillsMiddle = false;
  const float half = width / 2, reach = radius + half + kHalfPixel, hole = radius - half - kHalfPixel;
  const Span rows = ClipRows(centre.y - reach, centre.y + reach);
  for (int y = rows.begin; y < rows.end; ++y) {
    const float dy = PixelCentre(0, y).y - centre.y;
    const float reachSq = reach * reach - dy * dy;
    if (reachSq <= 0) continue;
    const float halfChord = std::sqrt(reachSq);
    const Span columns = ClipColumns(centre.x - halfChord, centre.x + halfChord);
    // The hole the ring does not touch.
    Span skipped{columns.end, columns.end};
    const float holeSq = hole * hole - dy * dy;
    if (hole > 0 && holeSq > 0) {
      const float holeChord = std::sqrt(holeSq);
      const Span run = ClipColumns(centre.x - holeChord, centre.x + holeChord);
      if (run.begin < run.end) skipped = run;
    }
    const auto band = [&](int x) {
      const float coverage = BandCoverage(Length(PixelCentre(x, y) - centre) - radius, half);
      shape.alphas.push_back(static_cast<std::uint8_t>(AlphaAt(colour, coverage)));
    };
    const int resume = std::max(skipped.end, columns.begin);
    shape.rows.push_back({y, columns.begin, skipped.begin, resume, columns.end,
                          static_cast<std::uint32_t>(shape.alphas.size())});
    for (int x = columns.begin; x < skipped.begin; ++x) band(x);
    for (int x = resume; x < columns.end; ++x) band(x);
  }
}

void SoftCanvas::FillPolygon(const std::vector<Vec2>& convexPoints, PixelColour colour) {
  if (colour.a == 0) return;
  outline_.clear();
  for (const Vec2 p : convexPoints) {
    if (!Finite(p)) return;
    if (outline_.empty() || Length(p - outline_.back()) >= kSamePointDistance) outline_.push_back(p);
  }
  while (outline_.size() > 1 && Length(outline_.front() - outline_.back()) < kSamePointDistance) outline_.pop_back();
  const std::size_t n = outline_.size();
  if (n < 3) return;
  float area2 = 0;
  Vec2 low = outline_[0], high = outline_[0];
  for (std::size_t k = 0; k < n; ++k) {
    const Vec2 a = outline_[k], b = outline_[(k + 1) % n];
    area2 += a.x * b.y - b.x * a.y;
    low = {std::min(low.x, a.x), std::min(low.y, a.y)};
    high = {std::max(high.x, a.x), std::max(high.y, a.y)};
  }
  if (std::abs(area2) < kSamePointDistance) return;
  const float side = area2 > 0 ? 1.f : -1.f;
  edges_.clear();
  for (std::size_t k = 0; k < n; ++k) {
    const Vec2 a = outline_[k], d = outline_[(k + 1) % n] - a;
    const float len = Length(d);
    const Vec2 out{d.y * side / len, -d.x * side / len};
    edges_.push_back({out.x, out.y, Dot(out, a)});
  }
  const float fringe = SoftCanvasConst::kMaxCornerFringe;
  PaintBox(low.x - fringe, low.y - fringe, high.x + fringe, high.y + fringe, colour, [&](Vec2 p) {
    float distance = -std::numeric_limits<float>::infinity();
    for (const HalfPlane& e : edges_) distance = std::max(distance, e.nx * p.x + e.ny * p.y - e.offset);
    return EdgeCoverage(distance);
  });
}

void SoftCanvas::DrawPolyline(const std::vector<Vec2>& points, float width, PixelColour colour) {
  if (colour.a == 0 || !(width > 0) || !std::isfinite(width) || points.empty()) return;
  const float half = width / 2, reach = half + kHalfPixel;
  Vec2 low = points[0], high = points[0];
  for (const Vec2 p : points) {
    if (!Finite(p)) return;
    low = {std::min(low.x, p.x), std::min(low.y, p.y)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y)};
  }
  const Span rows = ClipRows(low.y - reach, high.y + reach), columns = ClipColumns(low.x - reach, high.x + reach);
  if (rows.begin >= rows.end || columns.begin >= columns.end) return;
  const int stride = columns.end - columns.begin;
  // The layer holds, per pixel, the squared distance to the nearest segment: the nearest one
  // gives the largest coverage, so one square root per pixel serves all the segments over it.
  // It is all "far" between calls; only the cells touched are reset below.
  constexpr float kFar = std::numeric_limits<float>::infinity();
  const auto cells = static_cast<std::size_t>(stride) * static_cast<std::size_t>(rows.end - rows.begin);
  if (layer_.size() < cells) layer_.resize(cells, kFar);
  layerRuns_.clear();
  // Each segment is a capsule (its round ends are the joins and caps); a lone point is a dot.
  for (std::size_t k = 0; k == 0 || k + 1 < points.size(); ++k) {
    const Vec2 a = points[k], b = points[std::min(k + 1, points.size() - 1)], ab = b - a;
    const float lengthSq = Dot(ab, ab), inverse = lengthSq > 0 ? 1.f / lengthSq : 0.f;
    const Span segRows = ClipRows(std::min(a.y, b.y) - reach, std::max(a.y, b.y) + reach);
    for (int y = segRows.begin; y < segRows.end; ++y) {
      // Only the pixels of the row whose centres the capsule can reach, not its whole box.
      const float py = PixelCentre(0, y).y;
      const Interval reached = CapsuleRow(a, b, reach, py);
      const Span segColumns = ClipColumns(reached.low, reached.high);
      if (segColumns.begin >= segColumns.end) continue;
      layerRuns_.push_back({y, {segColumns.begin - columns.begin, segColumns.end - columns.begin}});
      float* row = layer_.data() + static_cast<std::size_t>(y - rows.begin) * static_cast<std::size_t>(stride) -
                   columns.begin;
      const float ay = py - a.y;
      for (int x = segColumns.begin; x < segColumns.end; ++x) {
        const float ax = PixelCentre(x, y).x - a.x;
        const float t = std::clamp((ax * ab.x + ay * ab.y) * inverse, 0.f, 1.f);
        const float ex = ax - ab.x * t, ey = ay - ab.y * t;
        row[x] = std::min(row[x], ex * ex + ey * ey);
      }
    }
  }
  // Each touched cell once: the segments' runs of a row are merged where they overlap, so a
  // line that crosses a row twice, far apart, does not visit the gap between.
  std::sort(layerRuns_.begin(), layerRuns_.end(), [](const LayerRun& p, const LayerRun& q) {
    return p.y != q.y ? p.y < q.y : p.columns.begin < q.columns.begin;
  });
  const std::uint32_t src = Pack(colour);
  for (std::size_t k = 0; k < layerRuns_.size();) {
    const int y = layerRuns_[k].y;
    Span run = layerRuns_[k].columns;
    for (++k; k < layerRuns_.size() && layerRuns_[k].y == y && layerRuns_[k].columns.begin <= run.end; ++k)
      run.end = std::max(run.end, layerRuns_[k].columns.end);
    float* row = layer_.data() + static_cast<std::size_t>(y - rows.begin) * static_cast<std::size_t>(stride);
    for (int i = run.begin; i < run.end; ++i) {
      if (row[i] != kFar) {
        BlendAlpha(columns.begin + i, y, src, AlphaAt(colour, BandCoverage(std::sqrt(row[i]), half)));
        row[i] = kFar;
      }
    }
  }
}

void SoftCanvas::BlitCoverage(const CoverageImage& image, int left, int top, PixelColour colour) {
  if (colour.a == 0 || !image.coverage) return;
  const int x0 = std::max(0, left), x1 = std::min(target_.width, left + image.width);
  const int y0 = std::max(0, top), y1 = std::min(target_.height, top + image.height);
  const std::uint32_t src = Pack(colour);
  for (int y = y0; y < y1; ++y) {
    const std::uint8_t* cover = image.coverage + static_cast<std::ptrdiff_t>(y - top) * image.width - left;
    std::uint32_t* row = target_.pixels + static_cast<std::ptrdiff_t>(y) * target_.pitch;
    for (int x = x0; x < x1; ++x) {
      if (cover[x] == 0) continue;
      const unsigned alpha = (unsigned{cover[x]} * colour.a + kOpaque / 2) / kOpaque;
      if (alpha >= kOpaque) row[x] = src;
      else if (alpha > 0) row[x] = Mix(row[x], src, alpha);
    }
  }
}

}  // namespace Lumora
