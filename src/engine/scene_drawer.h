#pragma once
// Draws the engine's scene with a Renderer: sorting layer by layer, lowest first, and within
// a layer in hierarchy order (roots in creation order, each object before its children);
// inactive objects skipped, opacity multiplied down through CanvasGroups.
#include <string_view>
#include <vector>

#include "engine/math_types.h"

namespace Lumora {

class Engine;
class GameObject;
class Renderer;

// Code-drawn pictures inside an Image, in the object's local units (y up).
class ShapePainter {
 public:
  ShapePainter(Renderer& renderer, const GameObject& object, float alpha);
  void FillCircle(Vec2 centre, float radius, Color color);
  void StrokeCircle(Vec2 centre, float radius, float width, Color color);
  void FillRect(Vec2 min, Vec2 size, Color color, float cornerRadius = 0);
  void FillPolygon(const std::vector<Vec2>& points, Color color);
  void Polyline(const std::vector<Vec2>& points, float width, Color color);
  void Text(std::string_view text, Vec2 anchor, float fontSize, Color color, bool bold = true);

 private:
  Vec2 ToScreen(Vec2 local) const;
  float ToScreenLength(float local) const;
  Color Faded(Color c) const { return c.WithAlpha(c.a * alpha_); }
  Renderer& renderer_;
  const GameObject& object_;
  float alpha_;
};

class SceneDrawer {
 public:
  static void Draw(Engine& engine, Renderer& renderer, Color background);
  // High contrast: every text is drawn black on a white plate, or white on a black one (as it
  // is dark or light), whatever lies behind it.
  static void SetHighContrastText(bool on);
  static bool HighContrastText();
};

}  // namespace Lumora
