#pragma once
// The flight of one ruby sprite of a fly sequence: a straight line to the balance, growing to
// MaxScale halfway and shrinking back; on arrival it pays its ruby, plays the arrival sound
// and goes. The time counter advances twice per frame, so a flight lasts about TotalTime / 2.
#include "engine/component.h"
#include "engine/math_types.h"

namespace Lumora {

class FlyingRubyDrevak : public Component {
 public:
  Vec2 DestScreenPos;      // the balance, as a screen point
  float MaxScale = 1.6f;   // peak size, times the starting size
  float TotalTime = 1.2f;  // the counter's end

  // True once the flight has begun (its first frame).
  bool flying() const { return started_; }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Arrive();
  float t_ = 0;
  Vec2 destination_, start_;
  Vec3 initialScale_;
  bool started_ = false;
  bool arrived_ = false;
};

}  // namespace Lumora
