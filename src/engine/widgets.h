#pragma once
// UI widgets: components that describe what an object shows or how it reacts to the
// pointer. The SceneDrawer draws them; sizes come from the object's rectangle.
#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math_types.h"

namespace Lumora {

enum class Shape { Rect, RoundedRect, Circle, Ring };

// A filled shape (or a sprite drawn by code, through `paint`).
class Image : public Component {
 public:
  Color color;
  Shape shape = Shape::Rect;
  float cornerRadius = 0;  // local units, for RoundedRect
  float ringWidth = 4;     // local units, for Ring
  // Optional: extra drawing on top of the shape, in the object's local units.
  std::function<void(class ShapePainter&)> paint;
};

// A text label; the text's anchor is placed in the rectangle by `alignment`.
class TextLabel : public Component {
 public:
  std::string text;
  float fontSize = 24;  // local units
  Color color{0.1f, 0.1f, 0.1f, 1};
  bool bold = true;
  Vec2 alignment{0.5f, 0.5f};  // 0 = left/bottom, 1 = right/top
  // Width the text takes at the size it is drawn at, before any fitting, in local units.
  float PreferredWidth() const;
  // The size it is drawn at: its font size grown by the player's text size, as far as its
  // rectangle has room (never smaller than its font size).
  float DrawnFontSize() const;

  // The player's text size for every label: 1, 1.25 or 1.5.
  static void SetTextScale(float scale);
  static float TextScale();
};

// Multiplies the opacity of the object and everything under it.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
};

// Clickable when interactable: press and release inside its rectangle, without the
// pointer travelling further than a tap's slop in between.
class Button : public Component {
 public:
  static constexpr float kTapSlop = 14;  // screen pixels
  // The least a button answers to, either way, in screen pixels: 44 CSS pixels (phones' guideline
  // for a finger) on the narrowest phone the game is laid out for, 360 CSS pixels across its 480.
  // A button drawn smaller answers to this much around its centre.
  static constexpr float kMinHitSize = 44.f * 480.f / 360.f;
  bool interactable = true;
  std::function<void()> onClick;
  bool IsPressed() const { return pressedInside_; }

 protected:
  void Update() override;

 private:
  bool pressedInside_ = false;
  Vec2 pressedAt_;
};

// A horizontal slider with a value from 0 to 1, dragged along its rectangle.
class Slider : public Component {
 public:
  float value = 0;
  float keyStep = 0.05f;  // how far one arrow key moves it
  std::function<void(float)> onValueChanged;
  // Moves it (held to 0..1), telling onValueChanged when the value changed.
  void SetValue(float to);

 protected:
  void Update() override;

 private:
  bool dragging_ = false;
};

// A vertical list that scrolls its children with a drag; a flick carries on and slows down,
// as a phone's lists do.
class ScrollList : public Component {
 public:
  static constexpr float kWheelNotch = 60;       // local units a wheel notch scrolls
  static constexpr float kFlingFriction = 3.5f;  // the carried speed falls by e every 1/3.5 s
  static constexpr float kFlingStopSpeed = 20;   // screen pixels a second: slower than this rests
  static constexpr float kFlingFollow = 0.5f;    // weight of the latest frame in the finger's speed
  float contentHeight = 0;                       // total height of the children, local units
  float scroll = 0;                              // how far the content is moved up
  GameObject* content = nullptr;
  // Moves the content, kept within its ends.
  void ScrollTo(float to);
  float MaxScroll() const;

 protected:
  void Update() override;

 private:
  bool dragging_ = false;
  float lastY_ = 0;
  float velocity_ = 0;  // local units a second, the finger's while dragging, then the fling's
};

// A thick line through world points. It draws in the sorting layer its `layerName` names
// ("MyLineRenderer" is the line layer); empty or unknown, in its object's layer.
class LineRenderer : public Component {
 public:
  std::vector<Vec3> positions;
  float width = 0.1f;  // world units
  Color color;
  std::string layerName;
};

// The object's rectangle (its size about its pivot) on the screen, in screen pixels.
RectF ScreenRect(const GameObject& object);
// True when the screen point lies inside the object's rectangle (any rotation ignored).
bool ContainsScreenPoint(const GameObject& object, Vec2 screenPoint);
// The object's rectangle on screen grown to a button's least hit size about its centre: where
// a tap counts.
RectF HitRect(const GameObject& object);

// The one input gate: whether the pointer widgets (buttons, sliders, lists, the swipe) on an
// object may take the pointer now. The UI layer installs it (with a dialog up, only that
// dialog's widgets may); with none installed, every widget may.
using PointerGate = std::function<bool(const GameObject&)>;
void SetPointerGate(PointerGate gate);
bool PointerAllowed(const GameObject& object);

}  // namespace Lumora
