#pragma once
// The swipe input: turns the pointer (or typed letters) into a sequence of selected wheel
// slots, draws a smoothed line through them and, on release, hands the spelled word to
// the board.
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/math_types.h"

namespace Lumora {

class GameObject;
class LineRenderer;
class TextPreview;

class LineDrawer : public Component {
 public:
  // Shared with the wheel (letterPositions) and the tutorial line (the rest).
  std::shared_ptr<std::vector<Vec3>> letterPositions = std::make_shared<std::vector<Vec3>>();
  std::shared_ptr<std::vector<int>> currentIndexes = std::make_shared<std::vector<int>>();
  std::shared_ptr<std::vector<Vec3>> points = std::make_shared<std::vector<Vec3>>();
  std::shared_ptr<std::vector<Vec3>> positions = std::make_shared<std::vector<Vec3>>();
  TextPreview* textPreview = nullptr;
  LineRenderer* lineRenderer = nullptr;
  Vec3 mousePoint;
  static LineDrawer* instance;
  bool isDragging = false;
  float RADIUS = DEFAULT_RADIUS;
  // The tutorial's demonstration line; a press hides it.
  GameObject* tutorialLine = nullptr;

  static constexpr float DEFAULT_RADIUS = 0.35f;  // world units
  static constexpr float POINTER_Z = 90.f;        // the wheel letters' depth
  static constexpr int SAMPLES_PER_CONTROL_POINT = 8;
  static constexpr float LINE_WIDTH = 0.14f;  // world units
  // The line's colour is the look's (Themes::Current().line).
  static constexpr const char* LINE_LAYER = "MyLineRenderer";

  // Index of the nearest point (ties to the lower index), -1 for an empty list.
  static int GetNearestPosition(Vec3 point, const std::vector<Vec3>& letters);
  void BuildPoints();
  // Uniform Catmull–Rom through the corner points, mirrored at both ends.
  static std::vector<Vec3> Smooth(const std::vector<Vec3>& corners);
  static void Smooth(const std::vector<Vec3>& corners, std::vector<Vec3>& out);
  // The spline through `controls` (corners plus the two mirrored ends) at t in [0, 1].
  static Vec3 CatmullRomPoint(const std::vector<Vec3>& controls, float t);

  // Keyboard spelling goes through the same steps as a drag.
  // Selects the next unselected slot holding `letter` (any case); false if none.
  bool TypeLetter(char letter);
  // Drops the last selected letter.
  void StepBack();
  // Submits the spelled word, as lifting the finger does.
  void Submit();
  // Wheel letters light up while selected (by the player or the tutorial hand).
  void RefreshHighlights() const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  TextPreview* Preview() const;
  void BeginSwipe();
  // Hides the tutorial hand and forgets its selection; false when it was not showing.
  bool DismissTutorial();
  void Release();
  void CancelSwipe();
  void Hold();
  void AppendSlot(int slot);
  void RemoveLastSlot();
  // After the selection grew: preview, highlights and the letter's blip.
  void SlotAdded();
  // Says the letter in `slot` just taken (or dropped) and the word as it now stands.
  void SayLetter(int slot, bool taken) const;
  // After any change of the selection: preview and highlights.
  void SlotsChanged();
  void HandleKeys();
  // Forgets the selection in progress, its corner points and its drawn line.
  void DropSelection();
  void ClearLine();
  bool IsSelected(int slot) const;
  void FollowLastSlot();

  bool keyboardSpelling_ = false;  // the selection in progress was typed
};

}  // namespace Lumora
