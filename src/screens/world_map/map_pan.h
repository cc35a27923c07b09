#pragma once
// Moves the drawn map under its window: dragged by the pointer, turned by the wheel (east and
// west), or glided to a city the keyboard chose. The map never leaves a gap at an edge, and
// once it rests nothing moves.
#include "engine/component.h"
#include "engine/math_types.h"

namespace Lumora {

class GameObject;

class MapPan : public Component {
 public:
  static constexpr float kWheelNotch = 80;  // map pixels a notch moves the map
  static constexpr float kGlide = 0.25f;    // share of the way left covered each frame
  GameObject* content = nullptr;            // the map, its lower-left corner placed by the pan
  Vec2 mapSize;

  // Puts the map point at the middle of the window (as near as the edges allow).
  void CentreOn(Vec2 mapPoint, bool glide);
  // Where the map's lower-left corner sits in the window now.
  Vec2 Offset() const { return offset_; }
  // The map point at the middle of the window.
  Vec2 Centre() const;

 protected:
  void Start() override;
  void Update() override;

 private:
  Vec2 Clamped(Vec2 offset) const;
  void Place();
  Vec2 offset_, target_;
  bool dragging_ = false, gliding_ = false;
  Vec2 last_;
};

}  // namespace Lumora
