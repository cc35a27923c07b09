/*
 * Writes drawing calls down instead of painting them at once, then repaints only the pixels where
 * this frame's calls differ from the last frame's. The drawing methods store each call with its
 * box and hash in current_ through Add. Settle compares that list with previous_ in FindChanges,
 * clips canvas_ to the changed spans and replays the calls that touch them; when the buffer cannot
 * be relied on to hold the previous frame, it draws every call still waiting. EndFrame settles the
 * rest, turns current_ into previous_ and resets the frame's counters, while the changed box grows
 * until TakeChange collects it.
 */
#include "platform/soft/retained_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Lumora {
namespace {
// How far ahead the comparison looks for a call to pair again after calls were added or left out.
constexpr std::size_t kLookAhead = 8;
// Past a shape's own extent: its soft edge and rounding to whole pixels.
constexpr float kReachMargin = 1.5f;

// The result depends on the order of the values, so swapping two different numbers normally gives
// another hash.
std::uint64_t Mixed(std::uint64_t hash, std::uint64_t value) { return (hash ^ value) * 0x9E3779B97F4A7C15ull + 1; }
// Floats are compared by their bits: a NaN equals the same NaN, while 0 and -0 count as different,
// which at worst repaints too much.
std::uint64_t Bits(float f) {
  std::uint32_t bits;
  std::memcpy(&bits, &f, sizeof bits);
  return bits;
}
std::uint32_t Bytes(PixelColour c) {
  return (std::uint32_t{c.r} << 24) | (std::uint32_t{c.g} << 16) | (std::uint32_t{c.b} << 8) | c.a;
}
// The first pixel at or before v, and one past the last at or after it, kept within [0, limit].
int Floor(float v, int limit) { return static_cast<int>(std::floor(std::clamp(v, 0.f, static_cast<float>(limit)))); }
int Ceil(float v, int limit) { return static_cast<int>(std::ceil(std::clamp(v, 0.f, static_cast<float>(limit)))); }
constexpr std::uint8_t kOpaque = 255;
}  // namespace

// Gives the call its box in whole pixels, clamped to the target, and its hash, then appends it.
// Points must already be in current_.points, because the hash reads them from there. Coverage
// bytes are left out of the hash and compared only in Same.
void RetainedCanvas::Add(Call call, float left, float top, float right, float bottom) {
  if (!(left <= right) || !(top <= bottom)) {
    // NaN or inverted numbers: the canvas draws nothing, but say it may reach anything.
    left = top = 0, right = static_cast<float>(target_.width), bottom = static_cast<float>(target_.height);
  }
  // Both ranges are half open and rounded outwards: a rectangle at x 10 and 20 wide arrives as 8.5
  // to 31.5 and takes columns 8 up to, but not including, 32.
  call.columns = {Floor(left, target_.width), Ceil(right, target_.width)};
  call.rows = {Floor(top, target_.height), Ceil(bottom, target_.height)};
  std::uint64_t hash = Mixed(static_cast<std::uint64_t>(call.kind), Bytes(call.colour));
  for (const float f : call.f) hash = Mixed(hash, Bits(f));
  for (const int i : {call.left, call.top, call.width, call.height}) hash = Mixed(hash, static_cast<std::uint32_t>(i));
  hash = Mixed(Mixed(hash, call.pixel), call.count);
  if (call.kind == Kind::Polygon || call.kind == Kind::Polyline) {
    for (std::size_t k = call.first; k < call.first + call.count; ++k) {
      hash = Mixed(Mixed(hash, Bits(current_.points[k].x)), Bits(current_.points[k].y));
    }
  }
  call.hash = hash;
  current_.calls.push_back(call);
}

void RetainedCanvas::AddAround(const Call& call, const std::vector<Vec2>& points, float reach) {
  if (points.empty()) return Add(call, 0, 0, 0, 0);  // draws nothing, reaches nothing
  float left = points[0].x, top = points[0].y, right = left, bottom = top;
  for (const Vec2 p : points) {
    left = std::min(left, p.x), right = std::max(right, p.x), top = std::min(top, p.y), bottom = std::max(bottom, p.y);
  }
  Add(call, left - reach, top - reach, right + reach, bottom + reach);
}

// The clear goes down as a call covering the whole target; FindChanges and EndFrame both need it
// to be the first call of a frame before they let a buffer be reused.
void RetainedCanvas::Clear(std::uint32_t pixel) {
  // A clear over drawing already written down starts a new picture, Present or not.
  if (!current_.calls.empty()) EndFrame();
  Call call{.kind = Kind::Clear, .colour = {}};
  call.pixel = pixel;
  Add(call, 0, 0, static_cast<float>(target_.width), static_cast<float>(target_.height));
}

void RetainedCanvas::FillRect(const RectF& rect, PixelColour colour, float cornerRadius, float rotationDeg) {
  Call call{.kind = Kind::Rect, .colour = colour, .f = {rect.x, rect.y, rect.w, rect.h, cornerRadius, rotationDeg}};
  if (rotationDeg == 0) {
    Add(call, rect.x - kReachMargin, rect.y - kReachMargin, rect.x + rect.w + kReachMargin,
        rect.y + rect.h + kReachMargin);
    return;
  }
  // Turned any way, it stays within the circle through its corners.
  const float reach = std::hypot(rect.w, rect.h) / 2 + kReachMargin;
  // Example: 30 by 40 has a diagonal of 50, so the box goes 25 + 1.5 = 26.5 pixels from the centre
  // each way.
  const float cx = rect.x + rect.w / 2, cy = rect.y + rect.h / 2;
  Add(call, cx - reach, cy - reach, cx + reach, cy + reach);
}

void RetainedCanvas::FillCircle(Vec2 centre, float radius, PixelColour colour) {
  const Call call{.kind = Kind::Circle, .colour = colour, .f = {centre.x, centre.y, radius}};
  const float reach = radius + kReachMargin;
  Add(call, centre.x - reach, centre.y - reach, centre.x + reach, centre.y + reach);
}

void RetainedCanvas::StrokeCircle(Vec2 centre, float radius, float width, PixelColour colour) {
  const Call call{.kind = Kind::Ring, .colour = colour, .f = {centre.x, centre.y, radius, width}};
  // Half the stroke lies outside the radius: radius 10 and width 4 reach 10 + 2 + 1.5 = 13.5.
  const float reach = radius + width / 2 + kReachMargin;
  Add(call, centre.x - reach, centre.y - reach, centre.x + reach, centre.y + reach);
}

void RetainedCanvas::FillPolygon(const std::vector<Vec2>& convexPoints, PixelColour colour) {
  Call call{.kind = Kind::Polygon, .colour = colour};
  // The start index must be taken before the points are appended. It is an index and not a pointer
  // because the vector may move its storage as it grows.
  call.first = current_.points.size(), call.count = convexPoints.size();
  current_.points.insert(current_.points.end(), convexPoints.begin(), convexPoints.end());
  AddAround(call, convexPoints, SoftCanvasConst::kMaxCornerFringe + kReachMargin);
}

void RetainedCanvas::DrawPolyline(const std::vector<Vec2>& points, float width, PixelColour colour) {
  Call call{.kind = Kind::Polyline, .colour = colour, .f = {width}};
  call.first = current_.points.size(), call.count = points.size();
  current_.points.insert(current_.points.end(), points.begin(), points.end());
  // A line with a point off the plane draws nothing; any other reaches what its segments do.
  call.segments = !points.empty() && std::all_of(points.begin(), points.end(),
                                                 [](Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); });
  AddAround(call, points, width / 2 + kReachMargin);
}

void RetainedCanvas::BlitCoverage(const CoverageImage& image, int left, int top, PixelColour colour) {
  Call call{.kind = Kind::Coverage, .colour = colour};
  call.left = left, call.top = top;
  // The coverage is copied, so the replay does not depend on the caller's image. An image without
  // pixels keeps count 0 and an empty box, and Draw skips it.
  if (image.coverage && image.width > 0 && image.height > 0) {
    call.width = image.width, call.height = image.height;
    call.first = current_.bytes.size();
    call.count = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
    current_.bytes.insert(current_.bytes.end(), image.coverage, image.coverage + call.count);
  }
  Add(call, static_cast<float>(left), static_cast<float>(top),
      static_cast<float>(left) + static_cast<float>(call.width),
      static_cast<float>(top) + static_cast<float>(call.height));
}

// Decides whether two calls from different frames paint the same thing. The hash turns most
// differing pairs away early, but equal hashes prove nothing, so the fields and data are compared
// too. The first index is left out, since the same points may lie elsewhere in the other frame.
bool RetainedCanvas::Same(const Call& a, const Frame& af, const Call& b, const Frame& bf) const {
  if (a.hash != b.hash || a.kind != b.kind || Bytes(a.colour) != Bytes(b.colour) || a.pixel != b.pixel ||
      a.count != b.count || a.left != b.left || a.top != b.top || a.width != b.width || a.height != b.height ||
      std::memcmp(a.f, b.f, sizeof a.f) != 0) {
    return false;
  }
  if (a.kind == Kind::Polygon || a.kind == Kind::Polyline) {
    // The count is tested first because an empty range may start at the vector's end, where no
    // element can be indexed.
    return a.count == 0 || std::memcmp(&af.points[a.first], &bf.points[b.first], a.count * sizeof(Vec2)) == 0;
  }
  if (a.kind == Kind::Coverage)
    return a.count == 0 || std::memcmp(&af.bytes[a.first], &bf.bytes[b.first], a.count) == 0;
  return true;
}

// Widens the changed span of one row and the range of changed rows. A row keeps a single span, so
// [2, 5) joined with [10, 12) becomes [2, 12), gap included. An empty span has begin equal to end
// and must not be joined, or its 0 would pull the result to the left edge.
void RetainedCanvas::ReachRow(int y, int begin, int end) {
  if (begin >= end || y < 0 || y >= target_.height) return;
  SoftCanvas::Span& row = changed_[static_cast<std::size_t>(y)];
  row = row.begin < row.end ? SoftCanvas::Span{std::min(row.begin, begin), std::max(row.end, end)}
                            : SoftCanvas::Span{begin, end};
  changedRows_ = changedRows_.begin < changedRows_.end
                     ? SoftCanvas::Span{std::min(changedRows_.begin, y), std::max(changedRows_.end, y + 1)}
                     : SoftCanvas::Span{y, y + 1};
}

void RetainedCanvas::Reach(const Call& call, const Frame& frame) {
  // A line of 4 points has 3 segments; a single point still counts as one, from the point to
  // itself.
  if (call.segments) return ReachSegments(call, frame, 0, std::max<std::size_t>(call.count, 2) - 1);
  for (int y = call.rows.begin; y < call.rows.end; ++y) ReachRow(y, call.columns.begin, call.columns.end);
}

// Marks segments from up to, but not including, to. Going segment by segment keeps a long diagonal
// line from marking its whole bounding box.
void RetainedCanvas::ReachSegments(const Call& line, const Frame& frame, std::size_t from, std::size_t to) {
  // Each segment's box, as far out as the line's half width and its soft edge.
  const Vec2* points = frame.points.data() + line.first;
  const float reach = line.f[0] / 2 + kReachMargin;
  for (std::size_t k = from; k < to; ++k) {
    const Vec2 a = points[k], b = points[std::min(k + 1, line.count - 1)];
    const int left = Floor(std::min(a.x, b.x) - reach, target_.width),
              right = Ceil(std::max(a.x, b.x) + reach, target_.width);
    const int bottom = Ceil(std::max(a.y, b.y) + reach, target_.height);
    for (int y = Floor(std::min(a.y, b.y) - reach, target_.height); y < bottom; ++y) ReachRow(y, left, right);
  }
}

// Marks only the segments that the two lines do not share, by counting equal points at the start
// and at the end. If point 2 of 5 moved, prefix and suffix are both 2, from is 1 and the end is 3,
// so segments 1 and 2 are marked in both lines.
void RetainedCanvas::ReachChangedSegments(const Call& before, const Call& after) {
  const Vec2* p = previous_.points.data() + before.first;
  const Vec2* q = current_.points.data() + after.first;
  const std::size_t n = before.count, m = after.count, shorter = std::min(n, m);
  // With fewer than two points in either line there is no common segment to spare, so both are
  // marked in full.
  if (shorter < 2) {
    Reach(before, previous_);
    Reach(after, current_);
    return;
  }
  const auto same = [](Vec2 a, Vec2 b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  std::size_t prefix = 0, suffix = 0;
  while (prefix < shorter && same(p[prefix], q[prefix])) ++prefix;
  while (suffix < shorter - prefix && same(p[n - 1 - suffix], q[m - 1 - suffix])) ++suffix;
  // Segment k joins points k and k + 1: those before the first changed point, and those after
  // the last, are in both lines.
  const std::size_t from = prefix > 0 ? prefix - 1 : 0;
  // The limit n - 1 matters when the suffix is 0: a line grown from 3 to 4 points gives from 2,
  // nothing to mark in the old line and segment 2 in the new one.
  ReachSegments(before, previous_, from, std::min(n - 1, n - suffix));
  ReachSegments(after, current_, from, std::min(m - 1, m - suffix));
}

// Pairs the calls of the two frames in order and marks where the unpaired ones reach. False means
// that the frame must be drawn whole; true with changedRows_ empty means that nothing changed.
bool RetainedCanvas::FindChanges() {
  const std::vector<Call>& a = previous_.calls;
  const std::vector<Call>& b = current_.calls;
  // Only a buffer that holds the previous frame, cleared first, can be drawn over in part.
  if (!keeping_ || !previousKept_ || settlesBeforeFirstCall_ > 1 || a.empty() || b.empty() ||
      a[0].kind != Kind::Clear || b[0].kind != Kind::Clear) {
    return false;
  }
  changed_.assign(static_cast<std::size_t>(target_.height), {0, 0});
  changedRows_ = {0, 0};
  const auto same = [&](std::size_t i, std::size_t j) { return Same(a[i], previous_, b[j], current_); };
  std::size_t i = 0, j = 0;
  // Every pass moves i, j or both forward, so the loop ends. A call that changed places is marked
  // at its old and its new turn, which covers a changed stacking order.
  while (i < a.size() || j < b.size()) {
    if (i < a.size() && j < b.size() && same(i, j)) {
      ++i, ++j;
      continue;
    }
    // Calls added, or left out, before the next pair.
    std::size_t added = 0, dropped = 0;
    // Looks for the nearest later partner. With A B C before and A X B C now, B finds itself one
    // call further on, so added is 1: only X is marked, and B and C pair up again.
    for (std::size_t d = 1; d <= kLookAhead && !added && i < a.size() && j + d < b.size(); ++d)
      added = same(i, j + d) ? d : 0;
    for (std::size_t d = 1; d <= kLookAhead && !dropped && j < b.size() && i + d < a.size(); ++d)
      dropped = same(i + d, j) ? d : 0;
    // The shorter skip wins, and a tie goes to the added calls.
    if (added && (!dropped || added <= dropped)) {
      for (; added > 0; --added) Reach(b[j++], current_);
    } else if (dropped) {
      for (; dropped > 0; --dropped) Reach(a[i++], previous_);
    } else if (i < a.size() && j < b.size() && a[i].segments && b[j].segments &&
               Bytes(a[i].colour) == Bytes(b[j].colour) && Bits(a[i].f[0]) == Bits(b[j].f[0])) {
      // The same line, as wide and in the same colour, moved in part: a pixel changes only
      // where a segment in one line and not the other reaches.
      ReachChangedSegments(a[i++], b[j++]);
    } else {
      // A replaced call needs both areas: the old one to wipe what it left, the new one to paint
      // it. Once one list has ended, only the other's calls are marked.
      if (i < a.size()) Reach(a[i++], previous_);
      if (j < b.size()) Reach(b[j++], current_);
    }
  }
  return true;
}

// Tests the call's box, not its exact shape, so a call may be replayed without changing a pixel,
// but none whose box meets a changed span is left out.
bool RetainedCanvas::Touches(const Call& call) const {
  const int from = std::max(call.rows.begin, changedRows_.begin), to = std::min(call.rows.end, changedRows_.end);
  for (int y = from; y < to; ++y) {
    const SoftCanvas::Span row = changed_[static_cast<std::size_t>(y)];
    if (row.begin < row.end && row.begin < call.columns.end && call.columns.begin < row.end) return true;
  }
  return false;
}

void RetainedCanvas::Draw(const Call& call) {
  const auto points = [&]() -> const std::vector<Vec2>& {
    // The canvas takes a whole vector, so the call's points are copied out of the shared list; the
    // member vector keeps its storage from call to call.
    scratchPoints_.assign(current_.points.begin() + static_cast<std::ptrdiff_t>(call.first),
                          current_.points.begin() + static_cast<std::ptrdiff_t>(call.first + call.count));
    return scratchPoints_;
  };
  switch (call.kind) {
    case Kind::Clear:
      return canvas_.Clear(call.pixel);
    case Kind::Rect:
      return canvas_.FillRect({call.f[0], call.f[1], call.f[2], call.f[3]}, call.colour, call.f[4], call.f[5]);
    case Kind::Circle:
      return canvas_.FillCircle({call.f[0], call.f[1]}, call.f[2], call.colour);
    case Kind::Ring:
      return canvas_.StrokeCircle({call.f[0], call.f[1]}, call.f[2], call.f[3], call.colour);
    case Kind::Polygon:
      return canvas_.FillPolygon(points(), call.colour);
    case Kind::Polyline:
      return canvas_.DrawPolyline(points(), call.f[0], call.colour);
    case Kind::Coverage:
      // Without pixels there is no byte at the start index to point to.
      if (call.count == 0) return;
      return canvas_.BlitCoverage({&current_.bytes[call.first], call.width, call.height}, call.left, call.top,
                                  call.colour);
  }
}

// The ranges are half open, so boxes that merely share an edge do not overlap.
bool RetainedCanvas::Overlap(const Call& a, const Call& b) {
  return a.rows.begin < b.rows.end && b.rows.begin < a.rows.end && a.columns.begin < b.columns.end &&
         b.columns.begin < a.columns.end;
}

// Replays the calls in their recorded order, from first on, and leaves out those away from the
// changed spans when onlyTouching is set. The answer for the next call is carried over, so each
// call is tested once.
void RetainedCanvas::DrawFrom(std::size_t first, bool onlyTouching) {
  const std::vector<Call>& calls = current_.calls;
  const auto drawn = [&](std::size_t k) { return k < calls.size() && (!onlyTouching || Touches(calls[k])); };
  bool nextDrawn = drawn(first);
  for (std::size_t k = first; k < calls.size(); ++k) {
    const bool thisDrawn = nextDrawn;
    nextDrawn = drawn(k + 1);
    if (!thisDrawn) continue;
    // A rectangle drawn straight after hides what it fills opaque (a tile over its shadow).
    const Call& call = calls[k];
    // The next call may serve as cover only if it is drawn in this same pass; otherwise the pixels
    // hidden under it would be painted by neither.
    const Call* cover =
        nextDrawn && calls[k + 1].kind == Kind::Rect && calls[k + 1].colour.a == kOpaque && Overlap(call, calls[k + 1])
            ? &calls[k + 1]
            : nullptr;
    if (cover)
      canvas_.CoverWith({cover->f[0], cover->f[1], cover->f[2], cover->f[3]}, cover->colour, cover->f[4], cover->f[5]);
    Draw(call);
    // Lifted right after the call it was meant for, so that the covering rectangle itself is drawn
    // without it.
    if (cover) canvas_.LiftCover();
  }
}

void RetainedCanvas::WroteRows(SoftCanvas::Span rows) {
  rowsWritten_ = rowsWritten_.begin < rowsWritten_.end
                     ? SoftCanvas::Span{std::min(rowsWritten_.begin, rows.begin), std::max(rowsWritten_.end, rows.end)}
                     : rows;
}

// Brings the buffer up to date with the calls written down so far. It may run several times in a
// frame, and drawn_ remembers where the last run stopped.
void RetainedCanvas::Settle(bool othersMayDraw) {
  const std::vector<Call>& calls = current_.calls;
  if (drawn_ == calls.size()) {
    // Nothing new to draw; whoever settles may be about to draw on the buffer itself.
    if (!othersMayDraw) return;
    // An idle settle where others may draw is noted by when it came: before the first call one is
    // tolerated, after drawn calls a single one keeps this frame's buffer from being reused.
    if (calls.empty()) ++settlesBeforeFirstCall_;
    else settledIdle_ = true;
    return;
  }
  // Only the first drawing of a frame can be partial, since the buffer then still holds the
  // previous frame; later ones add their new calls on top, unclipped.
  if (draws_ == 0 && FindChanges()) {
    if (changedRows_.begin < changedRows_.end) {
      WroteRows(changedRows_);
      canvas_.ClipToRows(&changed_);
      DrawFrom(0, true);
      // Settled while the clip is still in force, so the clear is held to the changed spans like
      // the calls above it.
      canvas_.SettleClear();
      canvas_.ClipToRows(nullptr);
      // Clipped to the changed spans, drawing wrote no pixel outside their box.
      PixelBox box{target_.width, changedRows_.begin, 0, changedRows_.end};
      for (int y = changedRows_.begin; y < changedRows_.end; ++y) {
        const SoftCanvas::Span row = changed_[static_cast<std::size_t>(y)];
        if (row.begin < row.end) box.left = std::min(box.left, row.begin), box.right = std::max(box.right, row.end);
      }
      frameChange_ = frameChange_.Joined(box);
    }
  } else {
    WroteRows({0, target_.height});
    DrawFrom(drawn_, false);
    canvas_.SettleClear();
    frameDrawnWhole_ = true;
  }
  // Counted even when no pixel changed: the buffer then shows this frame as well, and EndFrame
  // expects draws_ to be 1 to keep it.
  drawn_ = calls.size();
  ++draws_;
}

// Closes the frame. What is pending is settled first, because the decisions below read the
// counters, and those are reset only after the lists are swapped.
void RetainedCanvas::EndFrame() {
  if (drawn_ < current_.calls.size()) Settle(false);
  // Kept only when the buffer is this frame's calls alone: drawn at one go, nobody else
  // settling (and so perhaps drawing) in between or after, and a clear under them all.
  const bool aloneOnBuffer = draws_ <= 1 && !settledIdle_ && settlesBeforeFirstCall_ <= 1;
  previousKept_ =
      keeping_ && draws_ == 1 && aloneOnBuffer && !current_.calls.empty() && current_.calls[0].kind == Kind::Clear;
  // Where someone else may have drawn on the buffer, what changed is not known.
  const PixelBox whole{0, 0, target_.width, target_.height};
  // Joined, not assigned: if several frames end before TakeChange is called, the box covers the
  // changes of them all.
  untaken_ = untaken_.Joined(frameDrawnWhole_ || !aloneOnBuffer ? whole : frameChange_);
  frameChange_ = {};
  frameDrawnWhole_ = false;
  // The swap hands over calls, points and bytes together, so the indices in the calls stay valid
  // for the next comparison.
  std::swap(previous_, current_);
  current_.Forget();
  drawn_ = 0, draws_ = 0, settledIdle_ = false, settlesBeforeFirstCall_ = 0;
  rowsWritten_ = {0, 0};
  canvas_.EndFrame();
}

// Returns the box around everything changed in the frames ended since the last call and starts
// again from an empty one; a frame still being drawn is not in it.
PixelBox RetainedCanvas::TakeChange() {
  const PixelBox change = untaken_;
  untaken_ = {};
  return change;
}

}  // namespace Lumora
