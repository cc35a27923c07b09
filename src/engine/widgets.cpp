#include "engine/widgets.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/game_object.h"

namespace Lumora {
namespace {
PointerGate& Gate() {
  static PointerGate gate;
  return gate;
}

}  // namespace

void SetPointerGate(PointerGate gate) { Gate() = std::move(gate); }
bool PointerAllowed(const GameObject& object) { return !Gate() || Gate()(object); }

RectF ScreenRect(const GameObject& object) {
  const Camera& camera = object.engine().camera();
  const Vec2 min = object.RectMin();
  const Vec2 a = camera.WorldToScreen(object.TransformPoint({min.x, min.y, 0}));
  const Vec2 b = camera.WorldToScreen(object.TransformPoint({min.x + object.size.x, min.y + object.size.y, 0}));
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

RectF HitRect(const GameObject& object) {
  RectF r = ScreenRect(object);
  const float w = std::max(r.w, Button::kMinHitSize), h = std::max(r.h, Button::kMinHitSize);
  return {r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h};
}

bool ContainsScreenPoint(const GameObject& object, Vec2 screenPoint) {
  return ScreenRect(object).Contains(screenPoint);
}

namespace {
float textScale = 1;
}  // namespace

void TextLabel::SetTextScale(float scale) { textScale = scale; }
float TextLabel::TextScale() { return textScale; }

float TextLabel::PreferredWidth() const { return engine().MeasureText(text, fontSize * textScale, bold).x; }

float TextLabel::DrawnFontSize() const {
  if (textScale <= 1 || text.empty()) return fontSize;
  float size = fontSize * textScale;
  // Text grows in proportion to its size, so the room left says how far it may grow.
  const Vec2 base = engine().MeasureText(text, fontSize, bold);
  Vec2 room = gameObject().size;
  // Nor beyond the shape it sits in (a button, a card, a tile): the parent's rectangle, seen
  // from where the label stands in it.
  if (const GameObject* holder = gameObject().parent(); holder && holder->size.x > 0 && holder->size.y > 0) {
    const Vec2 min = holder->RectMin();
    const Vec3 at = gameObject().localPosition;
    const float halfX = std::min(at.x - min.x, min.x + holder->size.x - at.x);
    const float halfY = std::min(at.y - min.y, min.y + holder->size.y - at.y);
    const float widthAt = alignment.x <= 0.f || alignment.x >= 1.f ? room.x : 2 * halfX;
    if (halfX > 0 && (room.x <= 0 || widthAt < room.x)) room.x = widthAt;
    if (halfY > 0 && (room.y <= 0 || 2 * halfY < room.y)) room.y = 2 * halfY;
  }
  if (room.x > 0 && base.x > 0) size = std::min(size, std::max(fontSize, fontSize * room.x / base.x));
  if (room.y > 0 && base.y > 0) size = std::min(size, std::max(fontSize, fontSize * room.y / base.y));
  return size;
}

void Button::Update() {
  const Input& input = engine().input();
  // Asked only on the frames a press or a release needs it: the gate walks up the parents.
  const auto usable = [&] { return interactable && PointerAllowed(gameObject()); };
  if (input.PointerPressed()) {
    pressedInside_ = usable() && HitRect(gameObject()).Contains(input.PointerPosition());
    pressedAt_ = input.PointerPosition();
  }
  // A finger that travelled (scrolling a list) is not a tap.
  const Vec2 moved = input.PointerPosition() - pressedAt_;
  if (pressedInside_ && moved.x * moved.x + moved.y * moved.y > kTapSlop * kTapSlop) pressedInside_ = false;
  if (input.PointerReleased()) {
    const bool click = pressedInside_ && !input.PointerCancelled() && usable() &&
                       HitRect(gameObject()).Contains(input.PointerPosition());
    pressedInside_ = false;
    if (click && onClick) onClick();
  }
}

void Slider::SetValue(float to) {
  const float v = std::clamp(to, 0.f, 1.f);
  if (v == value) return;
  value = v;
  if (onValueChanged) onValueChanged(value);
}

void Slider::Update() {
  const Input& input = engine().input();
  if (input.PointerPressed())
    dragging_ = PointerAllowed(gameObject()) && ContainsScreenPoint(gameObject(), input.PointerPosition());
  if (dragging_ && input.PointerHeld()) {
    const RectF r = ScreenRect(gameObject());
    SetValue(r.w > 0 ? (input.PointerPosition().x - r.x) / r.w : 0.f);
  }
  if (input.PointerReleased()) dragging_ = false;
}

void ScrollList::ScrollTo(float to) { scroll = std::clamp(to, 0.f, MaxScroll()); }
float ScrollList::MaxScroll() const { return std::max(0.f, contentHeight - gameObject().size.y); }

void ScrollList::Update() {
  const Input& input = engine().input();
  const float dt = engine().clock().unscaledDeltaTime();
  const float scaleY = gameObject().WorldScale().y * engine().camera().PixelsPerUnit();  // pixels a local unit
  if (input.PointerPressed()) {
    dragging_ = PointerAllowed(gameObject()) && ContainsScreenPoint(gameObject(), input.PointerPosition());
    lastY_ = input.PointerPosition().y;
    if (dragging_) velocity_ = 0;  // a touch stops a fling
  }
  if (dragging_ && input.PointerHeld()) {
    // Screen y grows downward: dragging up moves the content up.
    const float dy = scaleY > 0 ? (lastY_ - input.PointerPosition().y) / scaleY : 0.f;
    lastY_ = input.PointerPosition().y;
    ScrollTo(scroll + dy);
    if (dt > 0) velocity_ += (dy / dt - velocity_) * kFlingFollow;
  } else if (velocity_ != 0) {
    const float before = scroll;
    ScrollTo(scroll + velocity_ * dt);
    velocity_ *= std::exp(-kFlingFriction * dt);
    // Stopped by an end, or slow enough to rest.
    if (scroll == before || std::abs(velocity_ * scaleY) < kFlingStopSpeed) velocity_ = 0;
  }
  if (input.PointerReleased()) {
    if (input.PointerCancelled()) velocity_ = 0;
    dragging_ = false;
  }
  // The wheel scrolls the list the pointer is over, a notch at a time.
  if (input.WheelDelta() != 0 && PointerAllowed(gameObject()) &&
      ContainsScreenPoint(gameObject(), input.PointerPosition()))
    ScrollTo(scroll - input.WheelDelta() * kWheelNotch);
  if (content) content->localPosition.y = scroll;
}

}  // namespace Lumora
