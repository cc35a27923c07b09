#pragma once
// Anti-aliased shapes written straight into a 32-bit XRGB pixel buffer. Every pixel takes the
// share of a one-pixel box around its centre that the shape covers, worked out from the
// shape's signed distance: edges are smooth, positions exact to a fraction of a pixel, and a
// see-through shape blends each pixel once. SDL's software renderer, by contrast, allocates
// and blits a scratch surface for every blended triangle of a mesh.
#include <cstdint>
#include <vector>

#include "engine/math_types.h"
#include "platform/shape_rows_cache.h"

namespace Lumora {

struct SoftCanvasConst {
  // How far past a sharp polygon corner its soft edge may reach, in pixels; a stroker's miter limit.
  static constexpr float kMaxCornerFringe = 2.f;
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

// One byte of coverage a pixel, row after row (a line of text as the font drew it).
struct CoverageImage {
  const std::uint8_t* coverage = nullptr;
  int width = 0, height = 0;
};

class SoftCanvas {
 public:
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
  // A frame is done: what was worked out for shapes not drawn in it is let go.
  void EndFrame();

 private:
  struct Span {
    int begin, end;  // pixels [begin, end), already clipped
  };
  // The points p with nx * p.x + ny * p.y > offset lie outside.
  struct HalfPlane {
    float nx, ny, offset;
  };
  Span ClipColumns(float left, float right) const;
  Span ClipRows(float top, float bottom) const;
  // The colour's alpha scaled by a pixel's coverage, rounded.
  static unsigned AlphaAt(PixelColour colour, float coverage);
  [[gnu::always_inline]] inline void BlendAlpha(int x, int y, std::uint32_t src, unsigned alpha);
  [[gnu::always_inline]] inline void Blend(int x, int y, PixelColour colour, float coverage);
  void FillRow(int y, Span columns, PixelColour colour);
  // Row by row: a run of whole pixels inside, distances only for the rim, and those only the
  // first time the box is drawn just there.
  void FillUprightRoundedBox(Vec2 centre, float halfW, float halfH, float radius, PixelColour colour);
  void PlanUprightRoundedBox(ShapeRows& shape, Vec2 centre, float halfW, float halfH, float radius,
                             PixelColour colour) const;
  void PlanRing(ShapeRows& shape, Vec2 centre, float radius, float width, PixelColour colour) const;
  void Paint(const ShapeRows& shape, PixelColour colour);
  // Calls coverageAt(pixel centre) for every pixel of the box and blends what it returns.
  template <class CoverageAt>
  void PaintBox(float left, float top, float right, float bottom, PixelColour colour, CoverageAt coverageAt);

  PixelBuffer target_;
  // The polyline layer: per-pixel squared distance over the rows it spans, and the runs of it
  // each segment touched.
  std::vector<float> layer_;
  struct LayerRun {
    int y;
    Span columns;  // into the layer's row
  };
  std::vector<LayerRun> layerRuns_;
  std::vector<Vec2> outline_;
  ShapeRowsCache shapes_;
  std::vector<HalfPlane> edges_;
};

}  // namespace Lumora
