#pragma once
// A renderer that keeps what is drawn, in order, to tell for each text the colour drawn behind
// it: the clear colour with every earlier fill that covers the text composited over it. The
// worst of a few points inside the text's box counts, so a text half on a button and half off
// it is judged where it reads worst.
#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/null_renderer.h"
#include "engine/renderer.h"
#include "ui/access/colour_vision.h"

namespace Lumora {

class ContrastProbe final : public Renderer {
 public:
  struct DrawnText {
    std::string text;
    RectF box;       // screen pixels
    float fontSize;  // pixels
    float ratio;     // the worst contrast against what lies behind it
    Color colour, behind;
    size_t drawnAfterFills;  // how many fills were drawn before it
  };

  int Width() const override { return LogicalScreen::kWidth; }
  int Height() const override { return LogicalScreen::kHeight; }
  void Clear(Color c) override {
    clear_ = c;
    fills_.clear();
    texts.clear();
  }
  void FillRect(const RectF& rect, Color c, float, float) override {
    fills_.push_back({Fill::Rect, rect, {}, 0, {}, c});
  }
  void FillCircle(Vec2 centre, float radius, Color c) override {
    fills_.push_back({Fill::Circle, {}, centre, radius, {}, c});
  }
  void StrokeCircle(Vec2, float, float, Color) override {}
  void DrawPolyline(const std::vector<Vec2>&, float, Color) override {}
  void FillPolygon(const std::vector<Vec2>& points, Color c) override {
    fills_.push_back({Fill::Polygon, {}, {}, 0, points, c});
  }
  void DrawText(std::string_view utf8, Vec2 anchor, const TextStyle& style) override {
    const Vec2 size = MeasureText(utf8, style.fontSize, style.bold);
    const RectF box{anchor.x - size.x * style.align.x, anchor.y - size.y * style.align.y, size.x, size.y};
    DrawnText drawn{std::string(utf8), box, style.fontSize, 21, style.color, clear_, fills_.size()};
    for (float fx : {0.5f, 0.15f, 0.85f})
      for (float fy : {0.5f, 0.3f, 0.7f}) {
        const Vec2 p{box.x + box.w * fx, box.y + box.h * fy};
        const Color behind = Behind(p);
        const float ratio = ColourVision::ContrastRatio(ColourVision::Over(style.color, behind), behind);
        if (ratio < drawn.ratio) {
          drawn.ratio = ratio;
          drawn.behind = behind;
        }
      }
    texts.push_back(drawn);
  }
  Vec2 MeasureText(std::string_view text, float size, bool) override { return NullRenderer::EstimateText(text, size); }
  void Present() override {}
  bool SavePng(const std::filesystem::path&) override { return false; }

  std::vector<DrawnText> texts;  // since the last Clear

  // Covered by something drawn over it (a dialog's dimming, a card): not there to be read.
  bool Hidden(const DrawnText& text) const {
    constexpr float kCovering = 0.5f;
    const Vec2 centre{text.box.x + text.box.w / 2, text.box.y + text.box.h / 2};
    for (size_t i = text.drawnAfterFills; i < fills_.size(); ++i)
      if (fills_[i].colour.a >= kCovering && fills_[i].Covers(centre)) return true;
    return false;
  }

  // The smallest of the first `fillCount` fills whose box holds `box` whole (a button's face, a
  // card, a cell), or none. Bands as wide as the screen (a background's gradient) are no shape
  // a text sits in.
  std::optional<RectF> SmallestFillHolding(const RectF& box, size_t fillCount) const {
    std::optional<RectF> best;
    for (size_t i = 0; i < fillCount && i < fills_.size(); ++i) {
      const RectF r = fills_[i].Bounds();
      if (r.w >= static_cast<float>(Width())) continue;
      const bool holds = box.x >= r.x && box.y >= r.y && box.x + box.w <= r.x + r.w && box.y + box.h <= r.y + r.h;
      if (holds && (!best || r.w * r.h < best->w * best->h)) best = r;
    }
    return best;
  }

 private:
  struct Fill {
    enum Kind { Rect, Circle, Polygon } kind;
    RectF rect;
    Vec2 centre;
    float radius;
    std::vector<Vec2> points;
    Color colour;
    RectF Bounds() const {
      switch (kind) {
        case Rect:
          return rect;
        case Circle:
          return {centre.x - radius, centre.y - radius, 2 * radius, 2 * radius};
        case Polygon:
          break;
      }
      if (points.empty()) return {};
      float x0 = points[0].x, y0 = points[0].y, x1 = x0, y1 = y0;
      for (const Vec2 p : points)
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
      return {x0, y0, x1 - x0, y1 - y0};
    }
    bool Covers(Vec2 p) const {
      switch (kind) {
        case Rect:
          return rect.Contains(p);
        case Circle:
          return (p.x - centre.x) * (p.x - centre.x) + (p.y - centre.y) * (p.y - centre.y) <= radius * radius;
        case Polygon:
          break;
      }
      // Convex: the point is on the same side of every edge.
      int sign = 0;
      for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i], b = points[(i + 1) % points.size()];
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        const int s = cross > 0 ? 1 : (cross < 0 ? -1 : 0);
        if (s != 0 && sign != 0 && s != sign) return false;
        if (s != 0) sign = s;
      }
      return points.size() >= 3;
    }
  };
  Color Behind(Vec2 p) const {
    Color c = clear_.WithAlpha(1);
    for (const Fill& f : fills_)
      if (f.colour.a > 0 && f.Covers(p)) c = ColourVision::Over(f.colour, c);
    return c;
  }
  Color clear_;
  std::vector<Fill> fills_;
};

}  // namespace Lumora
