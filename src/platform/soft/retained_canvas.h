#pragma once
// A soft canvas that keeps the last frame. Drawing calls are written down, not drawn; when the
// pixels are wanted the frame is compared call by call with the previous one, and only the
// pixels some changed call reaches are drawn again (every call of the frame, clipped to them);
// the rest of the buffer still holds the previous frame, which is what those calls would give
// it again. A still screen draws nothing; a moving finger redraws the strip its line changed.
//
// Why that is exact: a pixel's value is the clear followed by the calls that reach it, in
// order. Where the calls reaching a pixel are the same in both frames, and in the same order,
// the pixel is too. The comparison pairs equal calls in order, so a pixel none of the unpaired
// calls reach is such a pixel. A line's pixel takes its coverage from the segments that reach
// it, so for a line changed in part only what its changed segments reach counts.
#include <cstdint>
#include <vector>

#include "platform/soft/soft_canvas.h"

namespace Lumora {

class RetainedCanvas {
 public:
  explicit RetainedCanvas(PixelBuffer target) : target_(target), canvas_(target) {}

  void Clear(std::uint32_t pixel);
  void FillRect(const RectF& rect, PixelColour colour, float cornerRadius, float rotationDeg);
  void FillCircle(Vec2 centre, float radius, PixelColour colour);
  void StrokeCircle(Vec2 centre, float radius, float width, PixelColour colour);
  void FillPolygon(const std::vector<Vec2>& convexPoints, PixelColour colour);
  void DrawPolyline(const std::vector<Vec2>& points, float width, PixelColour colour);
  // The image is copied: it need not outlive the call.
  void BlitCoverage(const CoverageImage& image, int left, int top, PixelColour colour);
  // Draws what was written down. Called before anything else reads or draws on the buffer;
  // a frame in which anything else may have drawn is not kept (the next one is drawn whole).
  void SettleClear() { Settle(true); }
  // The same, for someone who only reads the pixels: the frame may still be kept.
  void SettleForReading() { Settle(false); }
  void EndFrame();
  // The rows this frame's settles wrote so far (all of them when it was drawn whole): what a
  // copy of the buffer elsewhere needs again. Empty once the frame ended.
  SoftCanvas::Span RowsWritten() const { return rowsWritten_; }
  // Off, every frame is drawn whole (the old buffer is never relied on).
  void SetKeepingFrames(bool keep) { keeping_ = keep; }
  // The box around every pixel the frames ended since the last call may have changed (empty
  // when they changed none; the whole buffer when it cannot be told), for a present that
  // copies only that much on.
  PixelBox TakeChange();

 private:
  enum class Kind : std::uint8_t { Clear, Rect, Circle, Ring, Polygon, Polyline, Coverage };
  struct Call {
    Kind kind;
    PixelColour colour;
    float f[6] = {};                               // the kind's numbers, as given
    int left = 0, top = 0, width = 0, height = 0;  // an image's place and size
    std::uint32_t pixel = 0;                       // a clear's
    std::size_t first = 0, count = 0;              // its points, or its image's bytes, in the frame's store
    std::uint64_t hash = 0;
    SoftCanvas::Span rows{0, 0}, columns{0, 0};  // every pixel it may write
    bool segments = false;                       // a line drawn segment by segment (all its points finite)
  };
  struct Frame {
    std::vector<Call> calls;
    std::vector<Vec2> points;
    std::vector<std::uint8_t> bytes;
    void Forget() { calls.clear(), points.clear(), bytes.clear(); }
  };
  // Adds the call with its numbers and hash set, and its reach (clipped to the buffer).
  void Add(Call call, float left, float top, float right, float bottom);
  // Add, reaching that far around the points.
  void AddAround(const Call& call, const std::vector<Vec2>& points, float reach);
  bool Same(const Call& a, const Frame& af, const Call& b, const Frame& bf) const;
  // What changed since the previous frame, row by row; false when it cannot be told.
  bool FindChanges();
  void Reach(const Call& call, const Frame& frame);
  // What segments [from, to) of a line reach (a lone point is segment 0).
  void ReachSegments(const Call& line, const Frame& frame, std::size_t from, std::size_t to);
  // A line moved in part: what the segments in one and not the other reach.
  void ReachChangedSegments(const Call& before, const Call& after);
  void ReachRow(int y, int begin, int end);
  bool Touches(const Call& call) const;
  // Whether the pixels the two may write meet.
  static bool Overlap(const Call& a, const Call& b);
  void Settle(bool othersMayDraw);
  void WroteRows(SoftCanvas::Span rows);
  // Draws the calls from first on (only those touching what changed, when told), each with the
  // opaque rectangle drawn straight after it, if any, as its cover.
  void DrawFrom(std::size_t first, bool onlyTouching);
  void Draw(const Call& call);

  PixelBuffer target_;
  SoftCanvas canvas_;
  bool keeping_ = true;
  Frame previous_, current_;
  bool previousKept_ = false;  // the buffer holds exactly previous_'s calls over its clear
  std::size_t drawn_ = 0;      // calls of current_ already drawn
  int draws_ = 0;              // settles this frame that drew
  bool settledIdle_ = false;   // a settle that drew nothing, after the frame's first call
  int settlesBeforeFirstCall_ = 0;
  std::vector<SoftCanvas::Span> changed_;  // per row
  SoftCanvas::Span changedRows_{0, 0};
  SoftCanvas::Span rowsWritten_{0, 0};
  std::vector<Vec2> scratchPoints_;
  PixelBox frameChange_;          // what this frame's drawing reached so far
  bool frameDrawnWhole_ = false;  // or drawn without a comparison
  PixelBox untaken_;              // the frames ended since TakeChange
};

}  // namespace Lumora
