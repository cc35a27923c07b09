/*
 * Builds screen widgets as game objects: each builder takes a parent, creates a child placed by
 * its centre, sets its size and attaches the components that draw it or react to clicks. The
 * canvas comes first, because its scale is what lets everything below it be laid out in pixels.
 * Buttons are assembled from panels and a label, and icon buttons are captionless buttons whose
 * face gets a paint callback. Nothing is kept here between calls; the new objects hold all the
 * state.
 */
#include "ui/ui_builder.h"

#include "engine/engine.h"
#include "engine/scene_drawer.h"
#include "engine/sound.h"
#include "engine/widgets.h"
#include "ui/access/colour_vision.h"
#include "ui/button_feel.h"
#include "ui/icons.h"
#include "ui/palette.h"
#include "ui/themes.h"

namespace Lumora::UiBuilder {

GameObject* MakeCanvas(Engine& engine) {
  GameObject* canvas = engine.CreateObject("Canvas");
  const float unitsPerPixel = Camera::kViewHeight / kScreenHeight;
  canvas->localScale = {unitsPerPixel, unitsPerPixel, 1};
  // Shifts the corner pivot to the lower-left of a view centred on the world origin: at 10 units
  // for 800 pixels the scale is 0.0125, so the canvas starts at (-3, -5).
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
  image->shape = cornerRadius > 0 ? Shape::RoundedRect : Shape::Rect;
  image->cornerRadius = cornerRadius;
  return panel;
}

GameObject* MakeCircle(GameObject* parent, const std::string& name, Vec2 centre, float radius, Color color) {
  // A radius of 0 makes MakePanel pick a plain rectangle, so the shape has to be set to a circle
  // afterwards.
  GameObject* circle = MakePanel(parent, name, centre, {radius * 2, radius * 2}, color, 0);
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

Color CaptionOn(Color face) {
  // White where it reads at least as well as the ink: a pale or bright face takes dark letters.
  const Color seen = ColourVision::Over(face, Palette::kBackground);
  // A tie goes to white.
  return ColourVision::ContrastRatio(Palette::kWhite, seen) >= ColourVision::ContrastRatio(Palette::kInk, seen)
             ? Palette::kWhite
             : Palette::kInk;
}

GameObject* MakeButton(GameObject* parent, const std::string& name, const std::string& text, Vec2 centre, Vec2 size,
                       Color color, std::function<void()> onClick, ClickSound sound) {
  constexpr float kShadowDrop = 5;
  GameObject* root = parent->engine().CreateObject(name, parent);
  root->localPosition = {centre.x, centre.y, 0};
  root->size = size;
  // Half the height as corner radius rounds the ends fully, so a square button becomes a circle.
  MakePanel(root, name + "Shadow", {0, -kShadowDrop}, size, Palette::kShadow, size.y / 2);
  GameObject* face = MakePanel(root, name + "Face", {0, 0}, size, color, size.y / 2);
  // Empty text creates no label, and the feel component then gets a null one. A 56-pixel-high
  // button has 25.2-pixel letters.
  TextLabel* label =
      text.empty() ? nullptr : MakeLabel(root, name + "Label", text, {0, 2}, size, size.y * 0.45f, CaptionOn(color));
  auto* button = root->AddComponent<Button>();
  auto* feel = root->AddComponent<ButtonFeel>();
  feel->face = face;
  feel->label = label ? &label->gameObject() : nullptr;
  // The action is moved into the handler, which owns it from then on; the sound plays before it,
  // and an empty action is allowed.
  button->onClick = [callback = std::move(onClick), sound] {
    if (sound == ClickSound::Play) Sound::PlayButton();
    if (callback) callback();
  };
  return root;
}

GameObject* MakeIconButton(GameObject* parent, const std::string& name, Vec2 centre, float size,
                           void (*icon)(ShapePainter&, float), std::function<void()> onClick, ClickSound sound) {
  GameObject* button = MakeButton(parent, name, "", centre, {size, size}, Palette::kOrange, std::move(onClick), sound);
  SetIcon(button, size, icon);
  return button;
}

void SetIcon(GameObject* button, float size, void (*icon)(ShapePainter&, float)) {
  // The face is found by the name MakeButton gave it, so renaming the button makes this do
  // nothing.
  if (GameObject* face = button->FindChild(button->name + "Face"))
    face->GetComponent<Image>()->paint = [icon, size](ShapePainter& p) { icon(p, size); };
}

void MakeHeader(GameObject* canvas, const std::string& title, const std::string& subtitle,
                std::function<void()> onBack) {
  // The title's box starts at x = 90, clear of the back button, which ends at 70.
  MakeLabel(canvas, "Title", title, kHeaderTitleCentre, {300, 36}, 28, Palette::kCream);
  MakeLabel(canvas, "Subtitle", subtitle, kHeaderSubtitleCentre, {300, 22}, 16, Palette::kGoldText);
  MakeIconButton(canvas, "BackButton", kHeaderBackButton, kRoundButtonSize, Icons::Back, std::move(onBack));
}

void MakeBackground(GameObject* canvas) {
  // A soft vertical gradient, lighter at the top, in horizontal bands.
  constexpr int kBands = 32;
  const float bandHeight = kScreenHeight / kBands;
  const Theme& look = Themes::Current();
  for (int i = 0; i < kBands; ++i) {
    // Dividing by kBands - 1 makes the last band exactly the top colour; band 0, the lowest, is
    // exactly the bottom one.
    const float t = static_cast<float>(i) / (kBands - 1);
    const Color top = look.backgroundTop, bottom = look.backgroundBottom;
    const Color c{bottom.r + (top.r - bottom.r) * t, bottom.g + (top.g - bottom.g) * t,
                  bottom.b + (top.b - bottom.b) * t, 1};
    // Bands overlap by a pixel so no seam shows between them.
    MakePanel(canvas, "Background", {kScreenWidth / 2, bandHeight * (i + 0.5f)}, {kScreenWidth, bandHeight + 1}, c, 0);
  }
}

}  // namespace Lumora::UiBuilder
