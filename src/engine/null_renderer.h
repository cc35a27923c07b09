#pragma once
// A renderer that draws nothing: for logic-only runs, tests and benchmarks.
#include "engine/renderer.h"

namespace Lumora {

class NullRenderer final : public Renderer {
 public:
  explicit NullRenderer(int width = LogicalScreen::kWidth, int height = LogicalScreen::kHeight)
      : width_(width), height_(height) {}

  // The size text is assumed to take when no font can measure it.
  static Vec2 EstimateText(std::string_view utf8, float fontSize);

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void Clear(Color) override {}
  void FillRect(const RectF&, Color, float = 0, float = 0) override {}
  void FillCircle(Vec2, float, Color) override {}
  void StrokeCircle(Vec2, float, float, Color) override {}
  void DrawPolyline(const std::vector<Vec2>&, float, Color) override {}
  void FillPolygon(const std::vector<Vec2>&, Color) override {}
  void DrawText(std::string_view, Vec2, const TextStyle&) override {}
  Vec2 MeasureText(std::string_view utf8, float fontSize, bool) override { return EstimateText(utf8, fontSize); }
  void Present() override {}
  bool SavePng(const std::filesystem::path&) override { return false; }

 private:
  int width_, height_;
};

}  // namespace Lumora
