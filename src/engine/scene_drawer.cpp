/*
 * Turns the object tree into renderer calls in two passes. Collect walks down from each root,
 * carrying opacity and layer along, and files the enabled widgets it can draw in per-layer
 * buckets; Draw then empties those buckets through DrawItemNow. Positions go through the object's
 * transform and then the camera, so the renderer gets pixels. An Image's paint callback draws
 * through ShapePainter, which makes the same conversion. The buckets hold bare pointers into the
 * tree, so no object or component may be removed until the second pass ends.
 */
#include "engine/scene_drawer.h"

#include <array>
#include <cmath>
#include <vector>

#include "engine/engine.h"
#include "engine/renderer.h"
#include "engine/widgets.h"

namespace Lumora {
namespace {

// One switch for every scene, without a lock: set it on the thread that draws.
bool highContrastText = false;

// The plate under a high-contrast text, a little larger than the text's box.
constexpr float kPlatePadding = 4;  // pixels
constexpr float kPlateCorner = 6;
constexpr float kLightText = 0.5f;  // luminance from which a text counts as light

// The weights add up to 1, so white gives 1. Yellow (1, 1, 0) gives 0.9278 and counts as light;
// pure red gives 0.2126 and counts as dark.
float Luminance(Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

// Draws a text; with high contrast, black on a white plate or white on a black one, as the
// text is dark or light, at the opacity of the groups it is in (a text's own translucency, a
// softer shade of its colour, goes).
void DrawReadableText(Renderer& renderer, std::string_view text, Vec2 anchor, TextStyle style, float groupAlpha) {
  if (highContrastText) {
    style.color.a = groupAlpha;
    const bool light = Luminance(style.color) >= kLightText;
    const Vec2 box = renderer.MeasureText(text, style.fontSize, style.bold);
    // The align fractions place the plate as they place the text: a box 100 wide, centred on x =
    // 200, gets a plate from 200 - 50 - 4 = 146 that is 108 wide.
    const RectF plate{anchor.x - box.x * style.align.x - kPlatePadding,
                      anchor.y - box.y * style.align.y - kPlatePadding, box.x + 2 * kPlatePadding,
                      box.y + 2 * kPlatePadding};
    const Color black{0, 0, 0, 1}, white{1, 1, 1, 1};
    renderer.FillRect(plate, (light ? black : white).WithAlpha(style.color.a), kPlateCorner, style.rotationDeg);
    style.color = (light ? white : black).WithAlpha(style.color.a);
  }
  renderer.DrawText(text, anchor, style);
}

// The absolute value keeps sizes positive for an object mirrored by a negative scale.
float ScreenScale(const GameObject& object) {
  return std::abs(object.WorldScale().y) * object.engine().camera().PixelsPerUnit();
}

void DrawImage(Renderer& renderer, const GameObject& object, const Image& image, float alpha) {
  const Camera& camera = object.engine().camera();
  const Vec2 min = object.RectMin();
  // The middle is transformed, not a corner, because the box is laid out unrotated around it and
  // the angle is handed over separately.
  const Vec2 centre =
      camera.WorldToScreen(object.TransformPoint({min.x + object.size.x / 2, min.y + object.size.y / 2, 0}));
  const Vec3 scale = object.WorldScale();
  const float ppu = camera.PixelsPerUnit();
  const float w = std::abs(object.size.x * scale.x) * ppu, h = std::abs(object.size.y * scale.y) * ppu;
  const Color color = image.color.WithAlpha(image.color.a * alpha);
  // Skips only the built-in shape: an Image with a fully transparent colour still runs its paint
  // callback below.
  if (w > 0 && h > 0 && color.a > 0) {
    switch (image.shape) {
      case Shape::Circle:
        // The largest circle that fits: an 80 by 60 box gives a radius of 30.
        renderer.FillCircle(centre, std::min(w, h) / 2, color);
        break;
      case Shape::Ring:
        renderer.StrokeCircle(centre, std::min(w, h) / 2, image.ringWidth * std::abs(scale.y) * ppu, color);
        break;
      case Shape::Rect:
      case Shape::RoundedRect: {
        const float radius = image.shape == Shape::RoundedRect ? image.cornerRadius * std::abs(scale.y) * ppu : 0.f;
        // The angle changes sign because y points up in the scene and down on the screen.
        renderer.FillRect({centre.x - w / 2, centre.y - h / 2, w, h}, color, radius, -object.WorldRotation());
        break;
      }
    }
  }
  if (image.paint) {
    // The painter gets the groups' opacity alone; the image's own colour does not tint or fade
    // what the callback draws.
    ShapePainter painter(renderer, object, alpha);
    image.paint(painter);
  }
}

void DrawLabel(Renderer& renderer, const GameObject& object, const TextLabel& label, float alpha) {
  if (label.text.empty() || label.color.a * alpha <= 0) return;
  const Vec2 min = object.RectMin();
  const Vec3 anchorLocal{min.x + object.size.x * label.alignment.x, min.y + object.size.y * label.alignment.y, 0};
  TextStyle style;
  style.fontSize = label.DrawnFontSize() * ScreenScale(object);
  if (style.fontSize < 1) return;
  style.bold = label.bold;
  style.color = label.color.WithAlpha(label.color.a * alpha);
  // The same alignment picks the point in the rectangle and the point of the text put there. With
  // {0, 1} the anchor is the top left corner and the align becomes {0, 0}, so the text runs right
  // and down from it.
  style.align = {label.alignment.x, 1 - label.alignment.y};
  style.rotationDeg = -object.WorldRotation();
  DrawReadableText(renderer, label.text, object.engine().camera().WorldToScreen(object.TransformPoint(anchorLocal)),
                   style, alpha);
}

void DrawLine(Renderer& renderer, const Engine& engine, const LineRenderer& line, float alpha) {
  if (line.positions.size() < 2) return;
  std::vector<Vec2> points;
  points.reserve(line.positions.size());
  // The positions are taken as world positions: moving or scaling the object leaves its line where
  // it is.
  for (const Vec3& p : line.positions) points.push_back(engine.camera().WorldToScreen(p));
  renderer.DrawPolyline(points, line.width * engine.camera().PixelsPerUnit(),
                        line.color.WithAlpha(line.color.a * alpha));
}

// One thing to draw: a widget of an object, at the opacity its groups give it.
struct DrawItem {
  enum class Kind : unsigned char { Image, Label, Line };
  const GameObject* object;
  const Component* widget;
  Kind kind;
  float alpha;
};
using LayerBuckets = std::array<std::vector<DrawItem>, SortingLayers::Count()>;

// Walks the hierarchy once, sorting each widget into its layer's bucket in hierarchy order.
void Collect(LayerBuckets& buckets, const GameObject& object, SortingLayer inherited, float alpha) {
  // Returning here leaves out the children too, whatever their own state.
  if (!object.activeSelf() || object.IsDestroyed()) return;
  // Groups multiply on the way down: 0.5 inside 0.5 draws at 0.25.
  if (auto* group = object.GetComponent<CanvasGroup>()) alpha *= group->alpha;
  if (alpha <= 0) return;
  const SortingLayer layer = object.sortingLayer.value_or(inherited);
  for (const auto& c : object.components()) {
    if (!c->enabled()) continue;
    const Component* widget = c.get();
    SortingLayer widgetLayer = layer;
    DrawItem::Kind kind;
    if (dynamic_cast<const Image*>(widget)) kind = DrawItem::Kind::Image;
    else if (dynamic_cast<const TextLabel*>(widget)) kind = DrawItem::Kind::Label;
    else if (auto* line = dynamic_cast<const LineRenderer*>(widget)) {
      kind = DrawItem::Kind::Line;
      // The line's own layer name wins for this widget only; a name no layer has falls back to the
      // object's layer, and the children inherit that one as well.
      widgetLayer = SortingLayers::Named(line->layerName).value_or(layer);
    } else {
      continue;  // not drawn: game logic
    }
    // The enum value is the index, so SortingLayer and SortingLayers::kNames must keep the same
    // order and length.
    buckets[static_cast<size_t>(widgetLayer)].push_back({&object, widget, kind, alpha});
  }
  // Children come after the object's own widgets, so within a layer they cover their parent.
  for (const GameObject* child : object.children()) Collect(buckets, *child, layer, alpha);
}

void DrawItemNow(Renderer& renderer, const DrawItem& item) {
  const GameObject& object = *item.object;
  switch (item.kind) {
    case DrawItem::Kind::Image:
      // Collect set the kind from a dynamic_cast, so the static_casts here rely on kind and widget
      // staying paired.
      DrawImage(renderer, object, static_cast<const Image&>(*item.widget), item.alpha);
      break;
    case DrawItem::Kind::Label:
      DrawLabel(renderer, object, static_cast<const TextLabel&>(*item.widget), item.alpha);
      break;
    case DrawItem::Kind::Line:
      DrawLine(renderer, object.engine(), static_cast<const LineRenderer&>(*item.widget), item.alpha);
      break;
  }
}

}  // namespace

void SceneDrawer::SetHighContrastText(bool on) { highContrastText = on; }
bool SceneDrawer::HighContrastText() { return highContrastText; }

// Keeps references, so a painter must not be stored beyond the paint call it was made for.
ShapePainter::ShapePainter(Renderer& renderer, const GameObject& object, float alpha)
    : renderer_(renderer), object_(object), alpha_(alpha) {}

Vec2 ShapePainter::ToScreen(Vec2 local) const {
  return object_.engine().camera().WorldToScreen(object_.TransformPoint({local.x, local.y, 0}));
}
// Lengths follow the vertical scale alone, which keeps circles round when an object is scaled
// unevenly.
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
  renderer_.FillRect({c.x - w / 2, c.y - h / 2, w, h}, Faded(color), ToScreenLength(cornerRadius),
                     -object_.WorldRotation());
}
void ShapePainter::FillPolygon(const std::vector<Vec2>& points, Color color) {
  std::vector<Vec2> screen;
  // Each corner goes through the full transform, so the shape turns with the object and needs no
  // angle.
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
  DrawReadableText(renderer_, text, ToScreen(anchor), style, alpha_);
}

void SceneDrawer::Draw(Engine& engine, Renderer& renderer, Color background) {
  renderer.Clear(background);
  // Draw calls on one thread share this set, so a paint callback must not call Draw: it would
  // clear the list being walked.
  static thread_local LayerBuckets buckets;  // kept between frames so their memory is reused
  // Items left from the last frame may point at objects destroyed since, so they go before
  // anything reads them.
  for (auto& bucket : buckets) bucket.clear();
  for (const GameObject* root : engine.Roots()) Collect(buckets, *root, SortingLayer::Board, 1.f);
  for (const auto& bucket : buckets)
    for (const DrawItem& item : bucket) DrawItemNow(renderer, item);
}

}  // namespace Lumora
