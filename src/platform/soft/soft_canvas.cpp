#include "platform/soft/soft_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <utility>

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
// A polygon row's bounds on distance are widened this much, far more than float rounding
// moves them, so the pixels they leave out or count whole are those the distance would.
constexpr float kBoundSlack = 1.f / 64;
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
      : keep_(kOpaque - alpha),
        redBlue_((src & kLaneMask) * alpha),
        green_(((src >> kGreenShift) & kLaneMask) * alpha) {}
  std::uint32_t Over(std::uint32_t dst) const {
    const std::uint32_t redBlue = DivideLanesBy255((dst & kLaneMask) * keep_ + redBlue_);
    const std::uint32_t green = DivideLanesBy255(((dst >> kGreenShift) & kLaneMask) * keep_ + green_) & kChannelMask;
    return redBlue | (green << kGreenShift);
  }

 private:
  std::uint32_t keep_, redBlue_, green_;
};
#if defined(__SSE2__)
// Each 16-bit lane v (already holding the half for rounding) divided by 255 as
// DivideLanesBy255 does, (v + (v >> 8)) >> 8: for any v under 65536 that is (v * 257) >> 16,
// one multiply.
constexpr short kOver255Multiplier = 257;
__m128i DivideBy255(__m128i v) { return _mm_mulhi_epu16(v, _mm_set1_epi16(kOver255Multiplier)); }
#endif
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
    return DivideBy255(v);
  };
  // Over a background of one colour, four pixels like the four before blend as they did.
  __m128i lastDst = zero, lastBlended = zero;
  bool blendedAny = false;
  for (; x + kPixelsPerVector <= count; x += kPixelsPerVector) {
    auto* at = reinterpret_cast<__m128i*>(row + x);
    const __m128i dst = _mm_loadu_si128(at);
    if (blendedAny && _mm_movemask_epi8(_mm_cmpeq_epi32(dst, lastDst)) == 0xffff) {
      _mm_storeu_si128(at, lastBlended);
      continue;
    }
    const __m128i blended = _mm_packus_epi16(over(_mm_unpacklo_epi8(dst, zero)), over(_mm_unpackhi_epi8(dst, zero)));
    lastDst = dst, lastBlended = _mm_and_si128(blended, rgb), blendedAny = true;
    _mm_storeu_si128(at, lastBlended);
  }
#endif
  const ConstantBlend blend(src, alpha);
  for (; x < count; ++x) row[x] = blend.Over(row[x]);
}
// count pixels set to one value. A long run is filled a few pixels at a time and then copied
// onto itself in doubling blocks: the library's copy uses the widest stores the processor has.
void FillPixels(std::uint32_t* row, int count, std::uint32_t pixel) {
  constexpr int kSeed = 16, kLong = 64;
  if (count < kLong) return std::fill(row, row + count, pixel);
  std::fill(row, row + kSeed, pixel);
  for (int done = kSeed; done < count;) {
    const int block = std::min(done, count - done);
    std::memcpy(row + done, row, static_cast<std::size_t>(block) * sizeof *row);
    done += block;
  }
}
#if defined(__SSE2__)
// src over four pixels at once, each at its own alpha, one 16-bit lane per channel.
class FourPixelBlend {
 public:
  explicit FourPixelBlend(std::uint32_t src)
      : whole_(_mm_set1_epi32(static_cast<int>(src & kRgbMask))), source_(_mm_unpacklo_epi8(whole_, zero_)) {}

  // Four pixels, each at its byte of `packed` (the lowest for the first).
  __m128i Blend(__m128i dst, std::uint32_t packed) const {
    if (packed == ~0u) return whole_;
    // Each pixel's alpha in all four of its bytes.
    __m128i alpha = _mm_cvtsi32_si128(static_cast<int>(packed));
    alpha = _mm_unpacklo_epi8(alpha, alpha);
    alpha = _mm_unpacklo_epi16(alpha, alpha);
    const __m128i blended =
        _mm_and_si128(_mm_packus_epi16(Over(_mm_unpacklo_epi8(dst, zero_), _mm_unpacklo_epi8(alpha, zero_)),
                                       Over(_mm_unpackhi_epi8(dst, zero_), _mm_unpackhi_epi8(alpha, zero_))),
                      rgb_);
    const __m128i untouched = _mm_cmpeq_epi32(alpha, zero_);
    return _mm_or_si128(_mm_and_si128(untouched, dst), _mm_andnot_si128(untouched, blended));
  }
  void Store(std::uint32_t* pixels, std::uint32_t packed) const {
    if (packed == 0) return;
    auto* at = reinterpret_cast<__m128i*>(pixels);
    _mm_storeu_si128(at, Blend(_mm_loadu_si128(at), packed));
  }

 private:
  __m128i Over(__m128i dst, __m128i alpha) const {
    const __m128i v = _mm_add_epi16(
        _mm_add_epi16(_mm_mullo_epi16(dst, _mm_sub_epi16(opaque_, alpha)), _mm_mullo_epi16(source_, alpha)), half_);
    return DivideBy255(v);
  }

  const __m128i zero_ = _mm_setzero_si128();
  const __m128i opaque_ = _mm_set1_epi16(static_cast<short>(kOpaque));
  const __m128i half_ = _mm_set1_epi16(static_cast<short>((kOpaque + 1) / 2));
  const __m128i rgb_ = _mm_set1_epi32(static_cast<int>(kRgbMask));
  const __m128i whole_;   // what full alpha gives
  const __m128i source_;  // src, one 16-bit lane per channel
};

// A run of one to three pixels (a rim often is), gathered into one vector and back.
void BlendShortRun(const FourPixelBlend& blend, std::uint32_t* row, const std::uint8_t* alphas, int rest) {
  std::uint32_t packed = alphas[0];
  if (rest > 1) packed |= std::uint32_t{alphas[1]} << kByteBits;
  if (rest > 2) packed |= std::uint32_t{alphas[2]} << (2 * kByteBits);
  if (packed == 0) return;
  const auto pixel = [&](int i) { return i < rest ? static_cast<int>(row[i]) : 0; };
  const __m128i out = blend.Blend(_mm_setr_epi32(pixel(0), pixel(1), pixel(2), 0), packed);
  row[0] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(out));
  if (rest > 1) row[1] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(out, 4)));
  if (rest > 2) row[2] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(out, 8)));
}
#endif

// src over a run of pixels, each at its own alpha out of 255 (none leaves the pixel alone),
// as Mix would one by one. With SSE2, four pixels at once.
void BlendAlphas(std::uint32_t* row, const std::uint8_t* alphas, int count, std::uint32_t src) {
#if defined(__SSE2__)
  constexpr int kPixelsPerVector = 4;
  const FourPixelBlend blend(src);
  const auto alphasAt = [&](int from) {
    std::uint32_t packed;
    std::memcpy(&packed, alphas + from, sizeof packed);
    return packed;
  };
  int x = 0;
  for (; x + kPixelsPerVector <= count; x += kPixelsPerVector) blend.Store(row + x, alphasAt(x));
  const int rest = count - x;
  if (rest == 0) return;
  if (count < kPixelsPerVector) return BlendShortRun(blend, row, alphas, rest);
  // The last four pixels again, those done already given no alpha: they are left alone.
  blend.Store(row + count - kPixelsPerVector,
              alphasAt(count - kPixelsPerVector) & (~0u << (kByteBits * (kPixelsPerVector - rest))));
#else
  for (int x = 0; x < count; ++x) {
    if (alphas[x] == 0) continue;
    row[x] = alphas[x] >= kOpaque ? src : ConstantBlend(src, alphas[x]).Over(row[x]);
  }
#endif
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

// Lowers each cell of row[columns] to the squared distance from its pixel's centre (ay below
// a) to segment a + ab·t, 0 <= t <= 1, where that is nearer; inverse is 1 / |ab|² (0 for a
// dot). With SSE2, four pixels at once, by the same operations in the same order, so the
// same bits come out.
void NearerSquaredDistances(float* row, SoftCanvas::Span columns, float ay, Vec2 a, Vec2 ab, float inverse) {
  int x = columns.begin;
#if defined(__SSE2__)
  constexpr int kPixelsPerVector = 4;
  const __m128i steps = _mm_setr_epi32(0, 1, 2, 3);
  const __m128 half = _mm_set1_ps(kHalfPixel), ax0 = _mm_set1_ps(a.x), abx = _mm_set1_ps(ab.x), aby = _mm_set1_ps(ab.y);
  const __m128 ayv = _mm_set1_ps(ay), ayAlong = _mm_set1_ps(ay * ab.y), inv = _mm_set1_ps(inverse);
  const __m128 zero = _mm_setzero_ps(), one = _mm_set1_ps(1.f);
  for (; x + kPixelsPerVector <= columns.end; x += kPixelsPerVector) {
    const __m128 centres = _mm_add_ps(_mm_cvtepi32_ps(_mm_add_epi32(_mm_set1_epi32(x), steps)), half);
    const __m128 ax = _mm_sub_ps(centres, ax0);
    const __m128 t = _mm_min_ps(_mm_max_ps(_mm_mul_ps(_mm_add_ps(_mm_mul_ps(ax, abx), ayAlong), inv), zero), one);
    const __m128 ex = _mm_sub_ps(ax, _mm_mul_ps(abx, t)), ey = _mm_sub_ps(ayv, _mm_mul_ps(aby, t));
    const __m128 d = _mm_add_ps(_mm_mul_ps(ex, ex), _mm_mul_ps(ey, ey));
    _mm_storeu_ps(row + x, _mm_min_ps(_mm_loadu_ps(row + x), d));
  }
#endif
  for (; x < columns.end; ++x) {
    const float ax = PixelCentre(x, 0).x - a.x;
    const float t = std::clamp((ax * ab.x + ay * ab.y) * inverse, 0.f, 1.f);
    const float ex = ax - ab.x * t, ey = ay - ab.y * t;
    row[x] = std::min(row[x], ex * ex + ey * ey);
  }
}

// The first pixel index whose centre is at or right of v.
int FirstCentreAtOrAfter(float v, int limit) {
  return static_cast<int>(std::ceil(std::clamp(v - kHalfPixel, -kIndexGuard, static_cast<float>(limit) + kIndexGuard)));
}
// One past the last pixel index whose centre is at or left of v.
int PastCentreAtOrBefore(float v, int limit) {
  return static_cast<int>(
             std::floor(std::clamp(v - kHalfPixel, -kIndexGuard, static_cast<float>(limit) + kIndexGuard))) +
         1;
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

template <class PaintPiece>
void SoftCanvas::Uncovered(int y, Span run, PaintPiece paint) const {
  if (cover_.empty() || y < coverTop_ || y - coverTop_ >= static_cast<int>(cover_.size())) return paint(run);
  const Span hole = cover_[static_cast<std::size_t>(y - coverTop_)];
  if (hole.begin >= hole.end || hole.end <= run.begin || run.end <= hole.begin) return paint(run);
  if (run.begin < hole.begin) paint(Span{run.begin, hole.begin});
  if (hole.end < run.end) paint(Span{hole.end, run.end});
}

void SoftCanvas::FillRow(int y, Span columns, PixelColour colour) {
  columns = Within(columns, Window(y));
  if (columns.begin >= columns.end) return;
  std::uint32_t* row = target_.pixels + static_cast<std::ptrdiff_t>(y) * target_.pitch;
  const std::uint32_t src = Pack(colour);
  Uncovered(y, columns, [&](Span run) {
    if (colour.a == kOpaque) FillPixels(row + run.begin, run.end - run.begin, src);
    else BlendRun(row + run.begin, run.end - run.begin, src, colour.a);
  });
}

template <class CoverageAt>
void SoftCanvas::PaintBox(float left, float top, float right, float bottom, PixelColour colour, CoverageAt coverageAt) {
  const Span rows = ClipRows(top, bottom), columns = ClipColumns(left, right);
  SettleClear(rows);
  for (int y = rows.begin; y < rows.end; ++y) {
    const Span inside = Within(columns, Window(y));
    for (int x = inside.begin; x < inside.end; ++x) {
      const float coverage = coverageAt(PixelCentre(x, y));
      if (coverage > 0) Blend(x, y, colour, coverage);
    }
  }
}

bool SoftCanvas::Upright(const RectF& rect, float rotationDeg, Vec2& centre, float& halfW, float& halfH) {
  centre = {rect.x + rect.w / 2, rect.y + rect.h / 2};
  halfW = rect.w / 2, halfH = rect.h / 2;
  if (std::fmod(rotationDeg, kQuarterTurnDeg) != 0) return false;
  if (std::lround(rotationDeg / kQuarterTurnDeg) % 2 != 0) std::swap(halfW, halfH);
  return true;
}

void SoftCanvas::SquareBox(Vec2 centre, float halfW, float halfH, Span& rows, Span& columns) const {
  // Half-open on the right and bottom, so rectangles that share an edge share no pixel.
  columns = {std::max(0, FirstCentreAtOrAfter(centre.x - halfW, target_.width)),
             std::min(target_.width, FirstCentreAtOrAfter(centre.x + halfW, target_.width))};
  rows = {std::max(0, FirstCentreAtOrAfter(centre.y - halfH, target_.height)),
          std::min(target_.height, FirstCentreAtOrAfter(centre.y + halfH, target_.height))};
}

void SoftCanvas::CoverWith(const RectF& rect, PixelColour colour, float cornerRadius, float rotationDeg) {
  cover_.clear();
  if (colour.a != kOpaque || !(rect.w > 0) || !(rect.h > 0) || !std::isfinite(rotationDeg)) return;
  Vec2 centre{};
  float halfW = 0, halfH = 0;
  if (!Upright(rect, rotationDeg, centre, halfW, halfH) || !Finite(centre)) return;
  if (cornerRadius <= 0) {
    Span rows{}, columns{};
    SquareBox(centre, halfW, halfH, rows, columns);
    if (rows.begin >= rows.end || columns.begin >= columns.end) return;
    coverTop_ = rows.begin;
    cover_.assign(static_cast<std::size_t>(rows.end - rows.begin), columns);
    return;
  }
  // A rounded box's rows, worked out now, are the ones its own drawing finds kept: what it
  // fills whole is the run between its rims.
  const ShapeRows& shape =
      RoundedBoxRows(centre, halfW, halfH, std::clamp(cornerRadius, 0.f, std::min(halfW, halfH)), colour);
  if (shape.rows.empty()) return;
  coverTop_ = shape.rows.front().y;
  cover_.assign(static_cast<std::size_t>(shape.rows.back().y + 1 - coverTop_), Span{0, 0});
  for (const ShapeRows::Row& row : shape.rows)
    cover_[static_cast<std::size_t>(row.y - coverTop_)] = {row.middleBegin, row.middleEnd};
}

void SoftCanvas::LiftCover() { cover_.clear(); }

void SoftCanvas::FillRect(const RectF& rect, PixelColour colour, float cornerRadius, float rotationDeg) {
  if (colour.a == 0 || !(rect.w > 0) || !(rect.h > 0) || !std::isfinite(rotationDeg)) return;
  Vec2 centre{};
  float halfW = 0, halfH = 0;
  const bool upright = Upright(rect, rotationDeg, centre, halfW, halfH);
  if (!Finite(centre)) return;
  if (cornerRadius <= 0 && upright) {
    Span rows{}, columns{};
    SquareBox(centre, halfW, halfH, rows, columns);
    // Whole opaque rows take the place of a clear still owed them.
    if (colour.a == kOpaque && columns.begin == 0 && columns.end == target_.width) ForgetClear(rows);
    else SettleClear(rows);
    for (int y = rows.begin; y < rows.end; ++y) FillRow(y, columns, colour);
    return;
  }
  const float radius = std::clamp(cornerRadius, 0.f, std::min(halfW, halfH));
  if (upright) return FillUprightRoundedBox(centre, halfW, halfH, radius, colour);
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
  Paint(RoundedBoxRows(centre, halfW, halfH, radius, colour), colour);
}

const ShapeRows& SoftCanvas::RoundedBoxRows(Vec2 centre, float halfW, float halfH, float radius, PixelColour colour) {
  const auto [shape, known] =
      shapes_.Find({ShapeKey::Kind::RoundedBox, colour.a, centre.x, centre.y, halfW, halfH, radius});
  if (!known) {
    PlanUprightRoundedBox(*shape, centre, halfW, halfH, radius, colour);
    SpreadMiddles(*shape, colour);
  }
  return *shape;
}

void SoftCanvas::SpreadMiddles(ShapeRows& shape, PixelColour colour) {
  // A narrow box's rows blend as one run each, an alpha for the middle's pixels too (the
  // colour's own, which blends them as the fill would), rather than as a fill between two
  // short blends.
  constexpr int kWidest = 96;
  for (const ShapeRows::Row& row : shape.rows) {
    if (row.end - row.begin > kWidest) return;
  }
  spread_.clear();
  ShapeRows::Row last{};
  std::uint32_t lastSpread = 0;
  for (std::size_t k = 0; k < shape.rows.size(); ++k) {
    ShapeRows::Row& row = shape.rows[k];
    // Rows along the straight sides share their alphas; so do their spread ones.
    const bool repeat = k > 0 && last.firstAlpha == row.firstAlpha && last.begin == row.begin &&
                        last.middleBegin == row.middleBegin && last.middleEnd == row.middleEnd && last.end == row.end;
    last = row;
    if (!repeat) {
      lastSpread = static_cast<std::uint32_t>(spread_.size());
      const auto rim = shape.alphas.begin() + row.firstAlpha;
      const auto left = row.middleBegin - row.begin, right = row.end - row.middleEnd;
      spread_.insert(spread_.end(), rim, rim + left);
      spread_.insert(spread_.end(), static_cast<std::size_t>(row.middleEnd - row.middleBegin), colour.a);
      spread_.insert(spread_.end(), rim + left, rim + left + right);
    }
    row.firstAlpha = lastSpread;
  }
  shape.alphas.assign(spread_.begin(), spread_.end());
  shape.alphasSpanMiddle = true;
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
    const float solid =
        RoundedBoxHalfChord(std::abs(dy), halfW - kHalfPixel, halfH - kHalfPixel, std::max(radius - kHalfPixel, 0.f));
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
    shape.rows.push_back(
        {y, columns.begin, inside.begin, inside.end, columns.end, static_cast<std::uint32_t>(shape.alphas.size())});
    for (int x = columns.begin; x < inside.begin; ++x) edge(x);
    for (int x = inside.end; x < columns.end; ++x) edge(x);
    if (straight) straightRow = shape.rows.size();
  }
}

void SoftCanvas::Paint(const ShapeRows& shape, PixelColour colour) {
  if (!shape.rows.empty()) SettleClear({shape.rows.front().y, shape.rows.back().y + 1});
  const std::uint32_t src = Pack(colour);
  for (const ShapeRows::Row& row : shape.rows) {
    const std::uint8_t* alpha = shape.alphas.data() + row.firstAlpha;
    if (shape.alphasSpanMiddle) {
      BlendAlphasClipped(row.y, row.begin, row.end, alpha, src);
      continue;
    }
    BlendAlphasClipped(row.y, row.begin, row.middleBegin, alpha, src);
    if (shape.fillsMiddle) FillRow(row.y, {row.middleBegin, row.middleEnd}, colour);
    BlendAlphasClipped(row.y, row.middleEnd, row.end, alpha + (row.middleBegin - row.begin), src);
  }
}

void SoftCanvas::BlendAlphasClipped(int y, int begin, int end, const std::uint8_t* alphas, std::uint32_t src) {
  const Span run = Within({begin, end}, Window(y));
  if (run.begin >= run.end) return;
  std::uint32_t* row = target_.pixels + static_cast<std::ptrdiff_t>(y) * target_.pitch;
  Uncovered(y, run, [&](Span piece) {
    BlendAlphas(row + piece.begin, alphas + (piece.begin - begin), piece.end - piece.begin, src);
  });
}

void SoftCanvas::EndFrame() { shapes_.EndFrame(); }

void SoftCanvas::Clear(std::uint32_t pixel) {
  clearPixel_ = pixel;
  clearOwed_.assign(static_cast<std::size_t>(std::max(target_.height, 0)), true);
  rowsOwed_ = std::max(target_.height, 0);
}

void SoftCanvas::SettleClear() { SettleClear({0, target_.height}); }

void SoftCanvas::SettleClear(Span rows) {
  if (rowsOwed_ == 0) return;
  for (int y = std::max(rows.begin, 0); y < std::min(rows.end, target_.height); ++y) {
    if (!clearOwed_[static_cast<std::size_t>(y)]) continue;
    clearOwed_[static_cast<std::size_t>(y)] = false;
    --rowsOwed_;
    const Span window = Window(y);
    std::uint32_t* row = target_.pixels + static_cast<std::ptrdiff_t>(y) * target_.pitch;
    FillPixels(row + window.begin, std::max(window.end - window.begin, 0), clearPixel_);
  }
}

void SoftCanvas::ForgetClear(Span rows) {
  if (rowsOwed_ == 0) return;
  for (int y = std::max(rows.begin, 0); y < std::min(rows.end, target_.height); ++y) {
    if (clearOwed_[static_cast<std::size_t>(y)]) --rowsOwed_;
    clearOwed_[static_cast<std::size_t>(y)] = false;
  }
}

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
    shape.rows.push_back(
        {y, columns.begin, skipped.begin, resume, columns.end, static_cast<std::uint32_t>(shape.alphas.size())});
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
  const Span rows = ClipRows(low.y - fringe, high.y + fringe), columns = ClipColumns(low.x - fringe, high.x + fringe);
  SettleClear(rows);
  for (int y = rows.begin; y < rows.end; ++y) {
    // The signed distance is the largest of the edges', each linear along the row, so the
    // centres within a bound of it make one interval: a little past the soft edge's reach
    // nothing is drawn, a little inside it every pixel is whole, and only the pixels between
    // work out their distance.
    const float py = PixelCentre(0, y).y;
    const Span reached = Within(Within(PolygonRowWithin(py, kHalfPixel + kBoundSlack), columns), Window(y));
    if (reached.begin >= reached.end) continue;
    Span whole = Within(PolygonRowWithin(py, -kHalfPixel - kBoundSlack), reached);
    if (whole.begin >= whole.end) whole = {reached.end, reached.end};
    const auto edge = [&](int x) {
      const Vec2 p = PixelCentre(x, y);
      float distance = -std::numeric_limits<float>::infinity();
      for (const HalfPlane& e : edges_) distance = std::max(distance, e.nx * p.x + e.ny * p.y - e.offset);
      const float coverage = EdgeCoverage(distance);
      if (coverage > 0) Blend(x, y, colour, coverage);
    };
    for (int x = reached.begin; x < whole.begin; ++x) edge(x);
    FillRow(y, whole, colour);
    for (int x = whole.end; x < reached.end; ++x) edge(x);
  }
}

SoftCanvas::Span SoftCanvas::PolygonRowWithin(float py, float bound) const {
  float left = -std::numeric_limits<float>::infinity(), right = std::numeric_limits<float>::infinity();
  for (const HalfPlane& e : edges_) {
    const float rest = bound - (e.ny * py - e.offset);
    if (e.nx > 0) right = std::min(right, rest / e.nx);
    else if (e.nx < 0) left = std::max(left, rest / e.nx);
    else if (rest < 0) return {0, 0};
  }
  return ClipColumns(left, right);
}

ShapeKey SoftCanvas::PolylineKey(const std::vector<Vec2>& points, float width, PixelColour colour) {
  ShapeKey key{ShapeKey::Kind::Polyline,          colour.a, points[0].x, points[0].y, width,
               static_cast<float>(points.size()), 0};
  key.pointsHash = ShapeKeyHash::Of(points);
  return key;
}

void SoftCanvas::DrawPolyline(const std::vector<Vec2>& points, float width, PixelColour colour) {
  if (colour.a == 0 || !(width > 0) || !std::isfinite(width) || points.empty()) return;
  const ShapeKey key = PolylineKey(points, width, colour);
  auto [shape, known] = shapes_.Find(key);
  if (!known || shape->points != points) {
    if (points.size() <= SoftCanvasConst::kLinePieceSegments + 1) {
      PlanPolyline(*shape, points, width, colour);
    } else {
      PlanPolylineFromPieces(pieced_, points, width, colour);
      shape = shapes_.Find(key).first;  // the pieces' entries may have pushed the line's out
      std::swap(*shape, pieced_);
    }
  }
  Paint(*shape, colour);
}

bool SoftCanvas::PlanLineBox(ShapeRows& shape, const std::vector<Vec2>& points, float reach, Span& rows,
                             Span& columns) const {
  shape.rows.clear();
  shape.alphas.clear();
  shape.fillsMiddle = false;
  shape.points = points;
  Vec2 low = points[0], high = points[0];
  for (const Vec2 p : points) {
    if (!Finite(p)) return false;
    low = {std::min(low.x, p.x), std::min(low.y, p.y)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y)};
  }
  rows = ClipRows(low.y - reach, high.y + reach), columns = ClipColumns(low.x - reach, high.x + reach);
  return rows.begin < rows.end && columns.begin < columns.end;
}

const std::vector<SoftCanvas::LayerRun>& SoftCanvas::RunsByRow(const std::vector<LayerRun>& runs, Span rows) {
  // Counted into rows (each segment gave its runs top to bottom), then each row's few runs put
  // in order of their first pixel.
  rowRunStarts_.assign(static_cast<std::size_t>(rows.end - rows.begin) + 1, 0);
  for (const LayerRun& run : runs) ++rowRunStarts_[static_cast<std::size_t>(run.y - rows.begin) + 1];
  for (std::size_t y = 1; y < rowRunStarts_.size(); ++y) rowRunStarts_[y] += rowRunStarts_[y - 1];
  sortedRuns_.resize(runs.size());
  for (const LayerRun& run : runs) sortedRuns_[rowRunStarts_[static_cast<std::size_t>(run.y - rows.begin)]++] = run;
  for (std::size_t k = 1; k < sortedRuns_.size(); ++k) {
    const LayerRun run = sortedRuns_[k];
    std::size_t at = k;
    for (; at > 0 && sortedRuns_[at - 1].y == run.y && sortedRuns_[at - 1].columns.begin > run.columns.begin; --at)
      sortedRuns_[at] = sortedRuns_[at - 1];
    sortedRuns_[at] = run;
  }
  return sortedRuns_;
}

template <class TakeAlpha>
void SoftCanvas::EmitLineRows(ShapeRows& shape, const std::vector<LayerRun>& runs, Span rows, Span columns,
                              TakeAlpha takeAlpha) {
  // Each touched cell once: the runs of a row are merged where they overlap, so a line that
  // crosses a row twice, far apart, does not visit the gap between.
  const std::vector<LayerRun>& sorted = RunsByRow(runs, rows);
  const auto stride = static_cast<std::size_t>(columns.end - columns.begin);
  for (std::size_t k = 0; k < sorted.size();) {
    const int y = sorted[k].y;
    Span run = sorted[k].columns;
    for (++k; k < sorted.size() && sorted[k].y == y && sorted[k].columns.begin <= run.end; ++k)
      run.end = std::max(run.end, sorted[k].columns.end);
    const std::size_t row = static_cast<std::size_t>(y - rows.begin) * stride;
    const int end = columns.begin + run.end;
    shape.rows.push_back(
        {y, columns.begin + run.begin, end, end, end, static_cast<std::uint32_t>(shape.alphas.size())});
    for (int i = run.begin; i < run.end; ++i) shape.alphas.push_back(takeAlpha(row + static_cast<std::size_t>(i)));
  }
}

void SoftCanvas::PlanPolyline(ShapeRows& shape, const std::vector<Vec2>& points, float width, PixelColour colour) {
  const float half = width / 2, reach = half + kHalfPixel;
  Span rows{}, columns{};
  if (!PlanLineBox(shape, points, reach, rows, columns)) return;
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
      float* row =
          layer_.data() + static_cast<std::size_t>(y - rows.begin) * static_cast<std::size_t>(stride) - columns.begin;
      NearerSquaredDistances(row, segColumns, py - a.y, a, ab, inverse);
    }
  }
  EmitLineRows(shape, layerRuns_, rows, columns, [&](std::size_t cell) {
    const float d = layer_[cell];
    layer_[cell] = kFar;
    return d == kFar ? std::uint8_t{0} : static_cast<std::uint8_t>(AlphaAt(colour, BandCoverage(std::sqrt(d), half)));
  });
}

void SoftCanvas::PlanPolylineFromPieces(ShapeRows& shape, const std::vector<Vec2>& points, float width,
                                        PixelColour colour) {
  Span rows{}, columns{};
  if (!PlanLineBox(shape, points, width / 2 + kHalfPixel, rows, columns)) return;
  const auto stride = static_cast<std::size_t>(columns.end - columns.begin);
  const std::size_t cells = stride * static_cast<std::size_t>(rows.end - rows.begin);
  if (pieceLayer_.size() < cells) pieceLayer_.resize(cells, 0);  // all 0 between calls
  pieceRuns_.clear();
  // A pixel's alpha falls as its distance from the nearest segment grows, so the largest of
  // the pieces' alphas is the one the nearest segment of the whole line gives.
  constexpr std::size_t kSegments = SoftCanvasConst::kLinePieceSegments;
  for (std::size_t first = 0; first + 1 < points.size(); first += kSegments) {
    piecePoints_.assign(
        points.begin() + static_cast<std::ptrdiff_t>(first),
        points.begin() + static_cast<std::ptrdiff_t>(std::min(first + kSegments, points.size() - 1) + 1));
    const auto [piece, known] = shapes_.Find(PolylineKey(piecePoints_, width, colour));
    if (!known || piece->points != piecePoints_) PlanPolyline(*piece, piecePoints_, width, colour);
    for (const ShapeRows::Row& row : piece->rows) {
      pieceRuns_.push_back({row.y, {row.begin - columns.begin, row.end - columns.begin}});
      std::uint8_t* cell = pieceLayer_.data() + static_cast<std::size_t>(row.y - rows.begin) * stride +
                           static_cast<std::size_t>(row.begin - columns.begin);
      const std::uint8_t* alpha = piece->alphas.data() + row.firstAlpha;
      for (int x = row.begin; x < row.end; ++x, ++cell, ++alpha) *cell = std::max(*cell, *alpha);
    }
  }
  EmitLineRows(shape, pieceRuns_, rows, columns, [&](std::size_t cell) { return std::exchange(pieceLayer_[cell], 0); });
}

void SoftCanvas::BlitCoverage(const CoverageImage& image, int left, int top, PixelColour colour) {
  if (colour.a == 0 || !image.coverage) return;
  const int x0 = std::max(0, left), x1 = std::min(target_.width, left + image.width);
  const int y0 = std::max(0, top), y1 = std::min(target_.height, top + image.height);
  if (x0 >= x1) return;
  SettleClear({y0, y1});
  const std::uint32_t src = Pack(colour);
  // An opaque colour blends at the coverage itself, straight from the image; any other at the
  // coverage scaled by its alpha, a row at a time.
  if (colour.a < kOpaque) scaledCoverage_.resize(static_cast<std::size_t>(x1 - x0));
  for (int y = y0; y < y1; ++y) {
    const std::uint8_t* cover = image.coverage + static_cast<std::ptrdiff_t>(y - top) * image.width + (x0 - left);
    if (colour.a < kOpaque) {
      for (int i = 0; i < x1 - x0; ++i) {
        scaledCoverage_[static_cast<std::size_t>(i)] =
            static_cast<std::uint8_t>((unsigned{cover[i]} * colour.a + kOpaque / 2) / kOpaque);
      }
      cover = scaledCoverage_.data();
    }
    BlendAlphasClipped(y, x0, x1, cover, src);
  }
}

}  // namespace Lumora
