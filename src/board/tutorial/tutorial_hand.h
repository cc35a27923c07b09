#pragma once
// The tutorial hand over the wheel: a pointing hand that moves in from below, presses on
// the first letter of one of the level's answers, drags through its letters and lifts,
// over and over while it is shown. Its animator's events press and lift the tutorial line
// (LineForTutorial), so the line is drawn exactly where the fingertip goes.
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math_types.h"

namespace Lumora {

class GameObject;
class LineDrawer;
class LineForTutorial;
class Pan;
class ShapePainter;

class TutorialHand : public Component {
 public:
  // One round of the demonstration, in seconds of game time.
  static constexpr float ARRIVE_END = 0.7f;  // moved from rest onto the first letter
  static constexpr float TOUCH_DOWN = 0.8f;  // presses
  static constexpr float LIFT = 2.9f;        // reached the last letter and lifts
  static constexpr float ROUND = 4.0f;       // back at rest, ready for the next round
  static constexpr const char* STATE = "Demonstrate";
  // Where the hand waits between rounds, relative to the wheel's centre (world units).
  static constexpr Vec3 REST_OFFSET{1.3f, -1.1f, 0};

  Pan* pan = nullptr;
  LineForTutorial* line = nullptr;
  GameObject* hand = nullptr;  // the drawn hand; its origin is the fingertip

  // Builds the hand object (hidden) under `canvas` and hands it to the wheel and the swipe.
  static GameObject* Create(GameObject* canvas, Pan* pan, LineDrawer* drawer);
  // The wheel slots that spell the demonstrated word (the level's first answer), in order.
  std::vector<int> DemoSlots() const;
  // Where the fingertip is at `time` seconds into a round (world units).
  Vec3 FingertipAt(float time) const;
  bool Pressing() const { return pressing_; }

 protected:
  void OnEnable() override;

 private:
  void Pose(float time);
  static void PaintHand(ShapePainter& painter, bool pressing);
  bool pressing_ = false;
};

}  // namespace Lumora
