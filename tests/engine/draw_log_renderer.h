#pragma once
// A renderer that draws nothing and logs each call's kind, colour and text, in order, so tests can
// check what is drawn over what.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/null_renderer.h"
#include "engine/renderer.h"

namespace Lumora {

class DrawLogRenderer final : public Renderer {
 public:
  enum class Kind { Rect, Circle, Ring, Line, Polygon, Text };
  struct Call {
    Kind kind;
    Color color;
    std::string text;  // for Text
  };
  std::vector<Call> calls;  // since the last Clear

  int Width() const override { return LogicalScreen::kWidth; }
  int Height() const override { return LogicalScreen::kHeight; }
  void Clear(Color) override { calls.clear(); }
  void FillRect(const RectF&, Color c, float, float) override { calls.push_back({Kind::Rect, c, {}}); }
  void FillCircle(Vec2, float, Color c) override { calls.push_back({Kind::Circle, c, {}}); }
  void StrokeCircle(Vec2, float, float, Color c) override { calls.push_back({Kind::Ring, c, {}}); }
  void DrawPolyline(const std::vector<Vec2>&, float, Color c) override { calls.push_back({Kind::Line, c, {}}); }
  void FillPolygon(const std::vector<Vec2>&, Color c) override { calls.push_back({Kind::Polygon, c, {}}); }
  void DrawText(std::string_view text, Vec2, const TextStyle& s) override {
    calls.push_back({Kind::Text, s.color, std::string(text)});
  }
  Vec2 MeasureText(std::string_view text, float size, bool) override { return NullRenderer::EstimateText(text, size); }
  void Present() override {}
  bool SavePng(const std::filesystem::path&) override { return false; }
};

}  // namespace Lumora
