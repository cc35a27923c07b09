/*
 * While isDragging is set, Update copies the hand's position, lets SwipeSelection update the
 * selected slots, rebuilds the corner points and passes a smoothed curve to the line renderer.
 * StartDrawing and StopDrawing bound that period. The four lists are shared pointers taken from
 * LineDrawer on enable, so changes made here reach the swipe input as well.
 */
#include "board/tutorial/line_for_tutorial.h"

#include "board/level/social_region.h"
#include "board/swipe/line_drawer.h"
#include "board/swipe/swipe_selection.h"
#include "board/swipe/text_preview.h"
#include "engine/game_object.h"
#include "engine/instance_slot.h"
#include "engine/widgets.h"
#include "ui/themes.h"

namespace Lumora {

LineForTutorial* LineForTutorial::instance = nullptr;

void LineForTutorial::Awake() { instance = this; }

void LineForTutorial::OnDestroy() { ForgetInstance(instance, this); }

void LineForTutorial::Start() {
  lineRenderer = gameObject().GetComponent<LineRenderer>();
  // A renderer already on the object keeps its own width and colour; only the layer is forced on
  // it.
  if (!lineRenderer) {
    lineRenderer = gameObject().AddComponent<LineRenderer>();
    lineRenderer->width = LineDrawer::LINE_WIDTH;
    lineRenderer->color = Themes::Current().line;
  }
  lineRenderer->layerName = LineDrawer::LINE_LAYER;
}

void LineForTutorial::OnEnable() { TakeSharedState(); }

void LineForTutorial::TakeSharedState() {
  LineDrawer* drawer = LineDrawer::instance;
  // With no drawer the component keeps the lists it has, so Update still has something to
  // dereference.
  if (!drawer) return;
  letterPositions = drawer->letterPositions;
  currentIndexes = drawer->currentIndexes;
  points = drawer->points;
  positions = drawer->positions;
  textPreview = drawer->textPreview ? drawer->textPreview : TextPreview::instance;
}

int LineForTutorial::GetNearestPosition(Vec3 point, const std::vector<Vec3>& letters) {
  return SwipeSelection::NearestSlot(point, letters);
}

void LineForTutorial::BuildPoints() {
  SwipeSelection::BuildCorners(*letterPositions, *currentIndexes, _fingerImagePosition, RADIUS, *points);
}

void LineForTutorial::Update() {
  // Returning early leaves isDragging set, so a blocked drag goes on once input is allowed again.
  if (!PointerAllowed(gameObject()) || SocialRegion::isShowing) return;
  if (isDragging) {
    if (HandImageTransform) {
      const Vec3 hand = HandImageTransform->WorldPosition();
      _fingerImagePosition = {hand.x, hand.y, LineDrawer::POINTER_Z};
    }
    // The preview and highlights are refreshed only when the selection changed, while the corners
    // are rebuilt every frame to follow the hand.
    if (SwipeSelection::Touch(*currentIndexes, *letterPositions, _fingerImagePosition, RADIUS) !=
        SwipeSelection::Change::None)
      SlotsChanged();
    BuildPoints();
  }
  if (points->size() >= 2 && isDragging && lineRenderer) {
    LineDrawer::Smooth(*points, *positions);
    lineRenderer->positions = *positions;
  }
}

void LineForTutorial::SlotsChanged() {
  // The hand spells silently: only the player's own letters blip.
  if (textPreview) {
    textPreview->SetIndexes(*currentIndexes);
    textPreview->SetActive(true);
  }
  if (LineDrawer::instance) LineDrawer::instance->RefreshHighlights();
}

void LineForTutorial::StartDrawing() {
  isDragging = true;
  if (textPreview) textPreview->FadeIn();
}

void LineForTutorial::StopDrawing() {
  isDragging = false;
  // The lists are emptied in place because the swipe input holds them too; the renderer has its
  // own copy, which needs a separate clear.
  currentIndexes->clear();
  points->clear();
  positions->clear();
  if (lineRenderer) lineRenderer->positions.clear();
  // Nothing is judged: the demonstrated word just goes.
  if (textPreview) {
    textPreview->SetText("");
    textPreview->SetActive(false);
  }
  if (LineDrawer::instance) LineDrawer::instance->RefreshHighlights();
}

}  // namespace Lumora
