#pragma once
// Anti-aliased shapes written straight into a 32-bit XRGB pixel buffer. Every pixel takes the
// share of a one-pixel box around its centre that the shape covers, worked out from the
// shape's signed distance: edges are smooth, positions exact to a fraction of a pixel, and a
// see-through shape blends each pixel once. SDL's software renderer, by contrast, allocates
// and blits a scratch surface for every blended triangle of a mesh.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/math_types.h"
#include "platform/soft/shape_rows_cache.h"

namespace Lumora {

struct SoftCanvasConst {
  // How far past a sharp polygon corner its soft edge may reach, in pixels; a stroker's miter limit.
  static constexpr float kMaxCornerFringe = 2.f;
  // A long line is worked out in pieces of this many segments, each kept while it stays put:
  // a line whose end follows the finger works out only its last pieces again.
  static constexpr std::size_t kLinePieceSegments = 8;
};

// A colour as 8-bit channels with straight (not premultiplied) alpha.
struct PixelColour {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

// Rows of 0x00RRGGBB pixels; pitch counts pixels from one row to the next.
struct PixelBuffer {
  std::uint32_t* pixels = nullptr;
  int pitch = 0;
  int width = 0, height = 0;
};

// The pixels [left, right) × [top, bottom) of a buffer; empty when either side is.
struct PixelBox {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool Empty() const { return left >= right || top >= bottom; }
  // The smallest box holding both.
  PixelBox Joined(const PixelBox& other) const {
    if (Empty()) return other;
    if (other.Empty()) return *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }
  friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

// One byte of coverage a pixel, row after row (a line of text as the font drew it).
struct CoverageImage {
  const std::uint8_t* coverage = nullptr;
  int width = 0, height = 0;
};

class SoftCanvas {
 public:
  struct Span {
    int begin, end;  // pixels [begin, end), already clipped
  };

  explicit SoftCanvas(PixelBuffer target) : target_(target) {}

  // Upright square-cornered rectangles fill the pixels whose centres they hold, with no soft
  // edge; anything rounded or turned (clockwise degrees about its centre) gets one.
  void FillRect(const RectF& rect, PixelColour colour, float cornerRadius, float rotationDeg);
  void FillCircle(Vec2 centre, float radius, PixelColour colour);
  void StrokeCircle(Vec2 centre, float radius, float width, PixelColour colour);
  // Points in either winding; fewer than three distinct points, or none enclosing area, draw nothing.
  void FillPolygon(const std::vector<Vec2>& convexPoints, PixelColour colour);
  // Round joins and caps; where segments overlap a pixel takes the larger coverage, not the sum.
  void DrawPolyline(const std::vector<Vec2>& points, float width, PixelColour colour);
  // Blends the colour over each pixel at the image's coverage, the image's corner at (left, top).
  void BlitCoverage(const CoverageImage& image, int left, int top, PixelColour colour);
  // The caller draws this rectangle next, under the same clip: until LiftCover(), drawing may
  // leave alone the pixels it will fill whole with its opaque colour (a tile over its shadow).
  // Anything else draws nothing hidden.
  void CoverWith(const RectF& rect, PixelColour colour, float cornerRadius, float rotationDeg);
  void LiftCover();
  // A frame is done: what was worked out for shapes not drawn in it is let go.
  void EndFrame();
  // Every pixel becomes this one, row by row as drawing first reaches each row; rows an opaque
  // full-width rectangle covers first are never written twice. Anything reading or drawing on
  // the buffer other than this canvas calls SettleClear() first.
  void Clear(std::uint32_t pixel);
  void SettleClear();
  // While set (one span a row, from the top), drawing and clearing write only the pixels of
  // each row's span; each of those gets exactly what unclipped drawing gives it. Null lifts it.
  void ClipToRows(const std::vector<Span>* windows) { windows_ = windows; }

 private:
  // The row's columns that drawing may write.
  Span Window(int y) const { return windows_ ? (*windows_)[static_cast<std::size_t>(y)] : Span{0, target_.width}; }
  static Span Within(Span columns, Span window) {
    const int begin = std::max(columns.begin, window.begin), end = std::min(columns.end, window.end);
    return {begin, std::max(begin, end)};
  }
  // src over the pixels [begin, end) of row y, each at its alpha (alphas[0] for begin), inside the window.
  void BlendAlphasClipped(int y, int begin, int end, const std::uint8_t* alphas, std::uint32_t src);
  // The points p with nx * p.x + ny * p.y > offset lie outside.
  struct HalfPlane {
    float nx, ny, offset;
  };
  // The pixels of a row a line's segment (or piece) reaches.
  struct LayerRun {
    int y;
    Span columns;  // into the layer's row
  };
  Span ClipColumns(float left, float right) const;
  Span ClipRows(float top, float bottom) const;
  // The colour's alpha scaled by a pixel's coverage, rounded.
  static unsigned AlphaAt(PixelColour colour, float coverage);
  [[gnu::always_inline]] inline void BlendAlpha(int x, int y, std::uint32_t src, unsigned alpha);
  [[gnu::always_inline]] inline void Blend(int x, int y, PixelColour colour, float coverage);
  void FillRow(int y, Span columns, PixelColour colour);
  // Calls paint(piece) for what of the row's run the cover leaves: none, one or two pieces.
  template <class PaintPiece>
  void Uncovered(int y, Span run, PaintPiece paint) const;
  // The centre and half sizes of a rectangle turned by whole quarter turns (else false, unturned).
  static bool Upright(const RectF& rect, float rotationDeg, Vec2& centre, float& halfW, float& halfH);
  // The pixels whose centres a square-cornered upright rectangle holds.
  void SquareBox(Vec2 centre, float halfW, float halfH, Span& rows, Span& columns) const;
  const ShapeRows& RoundedBoxRows(Vec2 centre, float halfW, float halfH, float radius, PixelColour colour);
  void SpreadMiddles(ShapeRows& shape, PixelColour colour);
  // Row by row: a run of whole pixels inside, distances only for the rim, and those only the
  // first time the box is drawn just there.
  void FillUprightRoundedBox(Vec2 centre, float halfW, float halfH, float radius, PixelColour colour);
  void PlanUprightRoundedBox(ShapeRows& shape, Vec2 centre, float halfW, float halfH, float radius,
                             PixelColour colour) const;
  void PlanRing(ShapeRows& shape, Vec2 centre, float radius, float width, PixelColour colour) const;
  static ShapeKey PolylineKey(const std::vector<Vec2>& points, float width, PixelColour colour);
  void PlanPolyline(ShapeRows& shape, const std::vector<Vec2>& points, float width, PixelColour colour);
  // The same rows, from the kept (or newly worked out) rows of the line's pieces.
  void PlanPolylineFromPieces(ShapeRows& shape, const std::vector<Vec2>& points, float width, PixelColour colour);
  // Empties the shape for the line; false when it draws nothing, else the rows and columns it may reach.
  bool PlanLineBox(ShapeRows& shape, const std::vector<Vec2>& points, float reach, Span& rows, Span& columns) const;
  // A line's rows from its runs (relative to columns.begin), each cell's alpha taken (and the cell reset) by index.
  template <class TakeAlpha>
  void EmitLineRows(ShapeRows& shape, const std::vector<LayerRun>& runs, Span rows, Span columns, TakeAlpha takeAlpha);
  void Paint(const ShapeRows& shape, PixelColour colour);
  // The pixels of the row at py whose centres lie within `bound` of the polygon in edges_
  // (the largest of its edges' signed distances), clipped to the buffer.
  Span PolygonRowWithin(float py, float bound) const;
  void SettleClear(Span rows);
  void ForgetClear(Span rows);
  // Calls coverageAt(pixel centre) for every pixel of the box and blends what it returns.
  template <class CoverageAt>
  void PaintBox(float left, float top, float right, float bottom, PixelColour colour, CoverageAt coverageAt);

  PixelBuffer target_;
  // The polyline layer: per-pixel squared distance over the rows it spans, and the runs of it
  // each segment touched.
  std::vector<float> layer_;
  std::vector<LayerRun> layerRuns_;
  // The runs in order of row, then of first pixel.
  const std::vector<LayerRun>& RunsByRow(const std::vector<LayerRun>& runs, Span rows);
  std::vector<std::size_t> rowRunStarts_;
  std::vector<LayerRun> sortedRuns_;
  // A line planned from pieces: per pixel the largest alpha so far, the pieces' runs, one piece's points.
  std::vector<std::uint8_t> pieceLayer_;
  std::vector<LayerRun> pieceRuns_;
  std::vector<Vec2> piecePoints_;
  ShapeRows pieced_;
  std::vector<Vec2> outline_;
  // Per row from coverTop_, the run CoverWith's rectangle fills whole (none when empty).
  std::vector<std::uint8_t> spread_;  // SpreadMiddles' alphas, being built
  std::vector<Span> cover_;
  int coverTop_ = 0;
  std::vector<std::uint8_t> scaledCoverage_;
  ShapeRowsCache shapes_;
  std::uint32_t clearPixel_ = 0;
  std::vector<bool> clearOwed_;  // per row: still to be cleared
  int rowsOwed_ = 0;
  std::vector<HalfPlane> edges_;
  const std::vector<Span>* windows_ = nullptr;
};

}  // namespace Lumora
