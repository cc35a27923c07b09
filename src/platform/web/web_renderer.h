#pragma once
// The browser's renderer: the soft canvas draws every frame into memory at the logical
// resolution times a scale (the canvas's device pixels, so text stays crisp on phones), and
// Present hands the pixels to the page's <canvas> with putImageData. The canvas keeps the
// last frame and redraws only the pixels that changed (the same bytes as drawing whole), as
// the desktop's off-screen canvas does, and only the rows it redrew go to the page.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/renderer.h"
#include "platform/soft/retained_canvas.h"
#include "platform/soft/turned_coverage.h"
#include "platform/web/stb_fonts.h"

namespace Lumora {

struct WebRendererConst {
  static constexpr float kMinScale = 1.f;
  // The screen's own pixels up to this (a phone's ratio of 3 on a wide one; a tablet's 2 over
  // its wider box): past it the picture is stretched. Drawing cost grows with the square of
  // the scale, but a frame redraws only what changed.
  static constexpr float kMaxScale = 4.f;
};

class WebRenderer final : public Renderer {
 public:
  WebRenderer(int logicalWidth, int logicalHeight, const std::filesystem::path& fontDir);
  ~WebRenderer() override;

  // Draws at `scale` device pixels per logical pixel from the next frame on (clamped).
  void SetScale(float scale);
  float Scale() const { return scale_; }

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void Clear(Color color) override;
  void FillRect(const RectF& rect, Color color, float cornerRadius = 0, float rotationDeg = 0) override;
  void FillCircle(Vec2 centre, float radius, Color color) override;
  void StrokeCircle(Vec2 centre, float radius, float width, Color color) override;
  void DrawPolyline(const std::vector<Vec2>& points, float width, Color color) override;
  void FillPolygon(const std::vector<Vec2>& convexPoints, Color color) override;
  void DrawText(std::string_view utf8, Vec2 anchor, const TextStyle& style) override;
  Vec2 MeasureText(std::string_view utf8, float fontSize, bool bold) override;
  // Draws what this frame's calls wrote down into the pixels. Present does it anyway; the
  // page calls it first so that drawing and presenting are timed apart.
  void FinishDrawing();
  void Present() override;
  // The page takes screenshots itself (the canvas holds the frame); there is no file here.
  bool SavePng(const std::filesystem::path& file) override;

  // Time the last Present took, handing the pixels over included.
  double LastPresentMs() const { return lastPresentMs_; }
  StbFonts& Fonts() { return fonts_; }
  // The frame once FinishDrawing() or Present() has run.
  const std::vector<std::uint32_t>& Pixels() const { return pixels_; }
  int PixelWidth() const { return pixelWidth_; }
  int PixelHeight() const { return pixelHeight_; }

 private:
  void Allocate();
  Vec2 Scaled(Vec2 p) const { return {p.x * scale_, p.y * scale_}; }
  std::vector<Vec2>& ScaledPoints(const std::vector<Vec2>& points);

  int width_, height_;
  float scale_ = 1;
  int pixelWidth_ = 0, pixelHeight_ = 0;
  std::vector<std::uint32_t> pixels_;  // 0x00RRGGBB, what the soft canvas writes
  std::vector<std::uint32_t> rgba_;    // the same as the canvas's RGBA bytes
  std::unique_ptr<RetainedCanvas> canvas_;
  StbFonts fonts_;
  TurnedCoverageCache turned_;
  std::vector<Vec2> scratchPoints_;
  double lastPresentMs_ = 0;
};

}  // namespace Lumora
