/*
 * Turns positions and sizes in canvas pixels into engine objects carrying the components that draw
 * them or take clicks. MakeCanvas comes first on a screen, since its scale is what lets its
 * children be placed in pixels. Circles, button faces and the background all go through MakePanel,
 * so a change there reaches them too.
 */
#include "screens/ui_builder.h"

#include "platform/engine.h"
#include "platform/sound.h"
#include "platform/widgets.h"
#include "screens/palette.h"

namespace Lumora::UiBuilder {

GameObject* MakeCanvas(Engine& engine) {
  GameObject* canvas = engine.CreateObject("Canvas");
  // With a view 10 units high and 800 pixels this is 0.0125, so the canvas moves to (-3, -5); with
  // its pivot at zero, that point is its lower-left corner and the origin for its children.
  const float unitsPerPixel = Camera::kViewHeight / kScreenHeight;
  canvas->localScale = {unitsPerPixel, unitsPerPixel, 1};
  canvas->localPosition = {-kScreenWidth / 2 * unitsPerPixel, -kScreenHeight / 2 * unitsPerPixel, 0};
  canvas->pivot = {0, 0};
  canvas->size = {kScreenWidth, kScreenHeight};
  return canvas;
}

GameObject* MakePanel(GameObject* parent, const std::string& name, Vec2 centre, Vec2 size, Color color,
                      float cornerRadius) {
  GameObject* panel = parent->engine().CreateObject(name, parent);
  panel->localPosition = {centre.x, centre.y, 0};
  panel->size = size;
  auto* image = panel->AddComponent<Image>();
  image->color = color;
  // A radius of zero or less gives square corners.
  image->shape = cornerRadius > 0 ? Shape::RoundedRect : Shape::Rect;
  image->cornerRadius = cornerRadius;
  return panel;
}

GameObject* MakeCircle(GameObject* parent, const std::string& name, Vec2 centre, float radius, Color color) {
  GameObject* circle = MakePanel(parent, name, centre, {radius * 2, radius * 2}, color, 0);
  // Replaces the Rect that a corner radius of 0 made MakePanel choose.
  circle->GetComponent<Image>()->shape = Shape::Circle;
  return circle;
}

TextLabel* MakeLabel(GameObject* parent, const std::string& name, const std::string& text, Vec2 centre, Vec2 size,
                     float fontSize, Color color, bool bold) {
  GameObject* object = parent->engine().CreateObject(name, parent);
  object->localPosition = {centre.x, centre.y, 0};
  object->size = size;
  auto* label = object->AddComponent<TextLabel>();
  label->text = text;
  label->fontSize = fontSize;
  label->color = color;
  label->bold = bold;
  return label;
}

GameObject* MakeButton(GameObject* parent, const std::string& name, const std::string& text, Vec2 centre, Vec2 size,
                       Color color, std::function<void()> onClick) {
  constexpr float kShadowDrop = 5;
  GameObject* root = parent->engine().CreateObject(name, parent);
  root->localPosition = {centre.x, centre.y, 0};
  root->size = size;
  // Rounding by half the height makes the pill: a button 70 high gets a radius of 35. Positions
  // here are relative to the root, so {0, 0} is its middle.
  MakePanel(root, name + "Shadow", {0, -kShadowDrop}, size, Palette::kShadow, size.y / 2);
  MakePanel(root, name + "Face", {0, 0}, size, color, size.y / 2);
  if (!text.empty()) MakeLabel(root, name + "Label", text, {0, 2}, size, size.y * 0.45f, Palette::kWhite);
  auto* button = root->AddComponent<Button>();
  // Calling an empty std::function throws, so a button without an action just plays the sound.
  button->onClick = [callback = std::move(onClick)] {
    Sound::PlayButton();
    if (callback) callback();
  };
  return root;
}

void MakeBackground(GameObject* canvas) {
  MakePanel(canvas, "Background", {kScreenWidth / 2, kScreenHeight / 2}, {kScreenWidth, kScreenHeight},
            Palette::kBackground, 0);
  MakeCircle(canvas, "GlowTop", {kScreenWidth / 2, kScreenHeight * 0.78f}, 300, Palette::kGlow.WithAlpha(0.35f));
  MakeCircle(canvas, "GlowBottom", {kScreenWidth / 2, 150}, 230, Palette::kBackgroundDeep.WithAlpha(0.6f));
}

}  // namespace Lumora::UiBuilder
