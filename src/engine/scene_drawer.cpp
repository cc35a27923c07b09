#include "engine/scene_drawer.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/renderer.h"
#include "engine/widgets.h"

namespace Lumora {
namespace {

float ScreenScale(const GameObject& object) {
  return std::abs(object.WorldScale().y) * object.engine().camera().PixelsPerUnit();
}

void DrawImage(Renderer& renderer, const GameObject& object, const Image& image, float alpha) {
  const Camera& camera = object.engine().camera();
  const Vec2 min = object.RectMin();
  const Vec2 centre = camera.WorldToScreen(object.TransformPoint({min.x + object.size.x / 2, min.y + object.size.y / 2, 0}));
  const Vec3 scale = object.WorldScale();
  const float ppu = camera.PixelsPerUnit();
  const float w = std::abs(object.size.x * scale.x) * ppu, h = std::abs(object.size.y * scale.y) * ppu;
  const Color color = image.color.WithAlpha(image.color.a * alpha);
  if (w > 0 && h > 0 && color.a > 0) {
    switch (image.shape) {
      case Shape::Circle: renderer.FillCircle(centre, std::min(w, h) / 2, color); break;
      case Shape::Ring:
        renderer.StrokeCircle(centre, std::min(w, h) / 2, image.ringWidth * std::abs(scale.y) * ppu, color);
        break;
      case Shape::Rect:
      case Shape::RoundedRect: {
        const float radius = image.shape == Shape::RoundedRect ? image.cornerRadius * std::abs(scale.y) * ppu : 0.f;
        renderer.FillRect({centre.x - w / 2, centre.y - h / 2, w, h}, color, radius, -object.WorldRotation());
        break;
      }
    }
  }
  if (image.paint) {
    ShapePainter painter(renderer, object, alpha);
    image.paint(painter);
  }
}

void DrawLabel(Renderer& renderer, const GameObject& object, const TextLabel& label, float alpha) {
  if (label.text.empty() || label.color.a * alpha <= 0) return;
  const Vec2 min = object.RectMin();
  const Vec3 anchorLocal{min.x + object.size.x * label.alignment.x, min.y + object.size.y * label.alignment.y, 0};
  TextStyle style;
  style.fontSize = label.fontSize * ScreenScale(object);
  if (style.fontSize < 1) return;
  style.bold = label.bold;
  style.color = label.color.WithAlpha(label.color.a * alpha);
  style.align = {label.alignment.x, 1 - label.alignment.y};
  style.rotationDeg = -object.WorldRotation();
  renderer.DrawText(label.text, object.engine().camera().WorldToScreen(object.TransformPoint(anchorLocal)), style);
}

void DrawLine(Renderer& renderer, const Engine& engine, const LineRenderer& line, float alpha) {
  if (line.positions.size() < 2) return;
  std::vector<Vec2> points;
  points.reserve(line.positions.size());
  for (const Vec3& p : line.positions) points.push_back(engine.camera().WorldToScreen(p));
  renderer.DrawPolyline(points, line.width * engine.camera().PixelsPerUnit(), line.color.WithAlpha(line.color.a * alpha));
}

void DrawObject(Renderer& renderer, const GameObject& object, float alpha) {
  if (!object.activeSelf() || object.IsDestroyed()) return;
  if (auto* group = object.GetComponent<CanvasGroup>()) alpha *= group->alpha;
  if (alpha <= 0) return;
  for (const auto& c : object.components()) {
    if (!c->enabled()) continue;
    if (auto* image = dynamic_cast<const Image*>(c.get())) DrawImage(renderer, object, *image, alpha);
    else if (auto* label = dynamic_cast<const TextLabel*>(c.get())) DrawLabel(renderer, object, *label, alpha);
    else if (auto* line = dynamic_cast<const LineRenderer*>(c.get())) DrawLine(renderer, object.engine(), *line, alpha);
  }
  for (const GameObject* child : object.children()) DrawObject(renderer, *child, alpha);
}

}  // namespace

ShapePainter::ShapePainter(Renderer& renderer, const GameObject& object, float alpha)
    : renderer_(renderer), object_(object), alpha_(alpha) {}

Vec2 ShapePainter::ToScreen(Vec2 local) const {
  return object_.engine().camera().WorldToScreen(object_.TransformPoint({local.x, local.y, 0}));
}
float ShapePainter::ToScreenLength(float local) const { return local * ScreenScale(object_); }

void ShapePainter::FillCircle(Vec2 centre, float radius, Color color) {
  renderer_.FillCircle(ToScreen(centre), ToScreenLength(radius), Faded(color));
}
void ShapePainter::StrokeCircle(Vec2 centre, float radius, float width, Color color) {
  renderer_.StrokeCircle(ToScreen(centre), ToScreenLength(radius), ToScreenLength(width), Faded(color));
}
void ShapePainter::FillRect(Vec2 min, Vec2 size, Color color, float cornerRadius) {
  const Vec2 c = ToScreen({min.x + size.x / 2, min.y + size.y / 2});
  const float w = ToScreenLength(size.x), h = ToScreenLength(size.y);
  renderer_.FillRect({c.x - w / 2, c.y - h / 2, w, h}, Faded(color), ToScreenLength(cornerRadius), -object_.WorldRotation());
}
void ShapePainter::FillPolygon(const std::vector<Vec2>& points, Color color) {
  std::vector<Vec2> screen;
  for (Vec2 p : points) screen.push_back(ToScreen(p));
  renderer_.FillPolygon(screen, Faded(color));
}
void ShapePainter::Polyline(const std::vector<Vec2>& points, float width, Color color) {
  std::vector<Vec2> screen;
  for (Vec2 p : points) screen.push_back(ToScreen(p));
  renderer_.DrawPolyline(screen, ToScreenLength(width), Faded(color));
}
void ShapePainter::Text(std::string_view text, Vec2 anchor, float fontSize, Color color, bool bold) {
  TextStyle style;
  style.fontSize = ToScreenLength(fontSize);
  style.bold = bold;
  style.color = Faded(color);
  style.rotationDeg = -object_.WorldRotation();
  renderer_.DrawText(text, ToScreen(anchor), style);
}

void SceneDrawer::Draw(Engine& engine, Renderer& renderer, Color background) {
  renderer.Clear(background);
  for (const GameObject* root : engine.Roots()) DrawObject(renderer, *root, 1.f);
}

}  // namespace Lumora
