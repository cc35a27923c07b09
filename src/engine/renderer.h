#pragma once
// Drawing primitives in screen pixels (origin top-left, y down). The scene drawer
// turns objects into these calls; backends are SDL (window or off-screen surface) and null.
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/math_types.h"

namespace Lumora {

// The game's fixed drawing resolution (portrait); windows scale and letterbox it.
struct LogicalScreen {
  static constexpr int kWidth = 480;
  static constexpr int kHeight = 800;
};

struct TextStyle {
  float fontSize = 24;  // pixels
  bool bold = true;
  Color color;
  // Where the anchor point sits on the text's box: (0,0) top-left, (0.5,0.5) centre.
  Vec2 align{0.5f, 0.5f};
  float rotationDeg = 0;  // clockwise on screen
};

class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual void Clear(Color color) = 0;
  // A rectangle rotated about its centre (clockwise degrees), with rounded corners when radius > 0.
  virtual void FillRect(const RectF& rect, Color color, float cornerRadius = 0, float rotationDeg = 0) = 0;
  virtual void FillCircle(Vec2 centre, float radius, Color color) = 0;
  virtual void StrokeCircle(Vec2 centre, float radius, float width, Color color) = 0;
  // A thick line through the points with round joins and caps.
  virtual void DrawPolyline(const std::vector<Vec2>& points, float width, Color color) = 0;
  virtual void FillPolygon(const std::vector<Vec2>& convexPoints, Color color) = 0;
  virtual void DrawText(std::string_view utf8, Vec2 anchor, const TextStyle& style) = 0;
  // Width and height the text would take.
  virtual Vec2 MeasureText(std::string_view utf8, float fontSize, bool bold) = 0;
  virtual void Present() = 0;
  // Writes what was drawn since the last Clear as a PNG; false on failure.
  virtual bool SavePng(const std::filesystem::path& file) = 0;
};

}  // namespace Lumora
