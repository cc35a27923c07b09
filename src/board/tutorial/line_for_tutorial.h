#pragma once
// The tutorial hand's line: while the hand presses (its animation calls StartDrawing and
// StopDrawing), the hand's position selects wheel slots by the finger's rules and the line
// is drawn through them. It works on the swipe input's own lists and preview, so the
// player's first press (which hides the hand) clears it; it never submits a word.
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/math_types.h"

namespace Lumora {

class GameObject;
class LineRenderer;
class TextPreview;

class LineForTutorial : public Component {
 public:
  std::shared_ptr<std::vector<Vec3>> letterPositions = std::make_shared<std::vector<Vec3>>();
  std::shared_ptr<std::vector<int>> currentIndexes = std::make_shared<std::vector<int>>();
  std::shared_ptr<std::vector<Vec3>> points = std::make_shared<std::vector<Vec3>>();
  std::shared_ptr<std::vector<Vec3>> positions = std::make_shared<std::vector<Vec3>>();
  TextPreview* textPreview = nullptr;
  LineRenderer* lineRenderer = nullptr;
  Vec3 _fingerImagePosition;
  static LineForTutorial* instance;
  GameObject* HandImageTransform = nullptr;  // its world position is the fingertip
  bool isDragging = false;
  float RADIUS = 0.35f;  // world units, as the swipe's

  static int GetNearestPosition(Vec3 point, const std::vector<Vec3>& letters);
  void BuildPoints();
  // The hand touches down / lifts (called by the hand's animation).
  void StartDrawing();
  void StopDrawing();

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void TakeSharedState();
  void SlotsChanged();
};

}  // namespace Lumora
