/*
 * Each frame Update turns pointer and wheel input into a shift of offset_, or else moves offset_
 * towards target_ while a glide is on. Hand-made offsets and glide targets both pass through
 * Clamped, and Place writes the result to the content. Movement by hand cancels a glide.
 */
#include "screens/world_map/map_pan.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/widgets.h"

namespace Lumora {
namespace {
constexpr float kRest = 0.5f;  // map pixels from the target at which a glide stops
}  // namespace

Vec2 MapPan::Clamped(Vec2 offset) const {
  const Vec2 window = gameObject().size;
  const auto clamp = [](float v, float low, float high) {
    // low > high means the map is smaller than the window on this axis, so it is centred. A window
    // 588 high over a map 828 high allows offsets from -240 to 0.
    return low > high ? (low + high) / 2 : std::clamp(v, low, high);
  };
  return {clamp(offset.x, window.x - mapSize.x, 0), clamp(offset.y, window.y - mapSize.y, 0)};
}

void MapPan::CentreOn(Vec2 mapPoint, bool glide) {
  target_ = Clamped(gameObject().size * 0.5f - mapPoint);
  gliding_ = glide;
  if (!glide) {
    offset_ = target_;
    Place();
  }
}

Vec2 MapPan::Centre() const { return gameObject().size * 0.5f - offset_; }

void MapPan::Start() { Place(); }

void MapPan::Place() {
  if (content) content->localPosition = {offset_.x, offset_.y, content->localPosition.z};
}

void MapPan::Update() {
  const Input& input = engine().input();
  const bool over = PointerAllowed(gameObject()) && ContainsScreenPoint(gameObject(), input.PointerPosition());
  if (input.PointerPressed()) {
    // Only a press that starts over the window begins a drag; it then goes on outside it until
    // release.
    dragging_ = over;
    last_ = input.PointerPosition();
  }
  Vec2 moved;
  if (dragging_ && input.PointerHeld()) {
    const float scale = gameObject().WorldScale().x * engine().camera().PixelsPerUnit();
    // Screen y grows downward; the map follows the finger.
    if (scale > 0) moved = Vec2{input.PointerPosition().x - last_.x, last_.y - input.PointerPosition().y} * (1 / scale);
    last_ = input.PointerPosition();
  }
  if (input.PointerReleased()) dragging_ = false;
  if (input.WheelDelta() != 0 && over) moved.x += input.WheelDelta() * kWheelNotch;
  if (moved.x != 0 || moved.y != 0) {
    gliding_ = false;
    offset_ = Clamped(offset_ + moved);
    Place();
    return;
  }
  if (!gliding_) return;
  const Vec2 left = target_ - offset_;
  // Covering a share of the rest each frame never quite arrives, so the last half pixel is jumped.
  if (std::hypot(left.x, left.y) < kRest) {
    offset_ = target_;
    gliding_ = false;
  } else {
    offset_ = offset_ + left * kGlide;
  }
  Place();
}

}  // namespace Lumora
