/*
 * Turns pointer drags and typed letters into an ordered list of wheel slots, shown as a smoothed
 * line, lit letters and the preview's text, with a sound and speech for each letter added. Update
 * handles press, hold and then release or cancel, and after that smooths the corner points into
 * the line that is drawn. Drags and typing meet in SlotAdded and SlotsChanged and both finish in
 * Release, which takes the answer from the preview's text, not from the slots. The selection
 * vectors are shared with other components, so they are changed in place and not replaced.
 */
#include "board/swipe/line_drawer.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "board/level/game_config.h"
#include "board/level/social_region.h"
#include "board/level/word_region.h"
#include "board/spoken/spoken_board.h"
#include "board/swipe/swipe_selection.h"
#include "board/swipe/text_preview.h"
#include "board/wheel/pan.h"
#include "board/wheel/wheel_templates.h"
#include "content/board_layout.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/instance_slot.h"
#include "engine/sound.h"
#include "engine/widgets.h"
#include "ui/access/narrator.h"
#include "ui/access/spoken_text.h"
#include "ui/focus_ring.h"
#include "ui/themes.h"

namespace Lumora {

LineDrawer* LineDrawer::instance = nullptr;

void LineDrawer::Awake() { instance = this; }

void LineDrawer::Start() {
  // A renderer already on the object keeps its own width and colour; the layer name is set in both
  // cases.
  lineRenderer = gameObject().GetComponent<LineRenderer>();
  if (!lineRenderer) {
    lineRenderer = gameObject().AddComponent<LineRenderer>();
    lineRenderer->width = LINE_WIDTH;
    lineRenderer->color = Themes::Current().line;
  }
  lineRenderer->layerName = LINE_LAYER;
}

void LineDrawer::OnDestroy() { ForgetInstance(instance, this); }

// The preview set on this component wins over the global one. Both may be null, so callers test
// the result.
TextPreview* LineDrawer::Preview() const { return textPreview ? textPreview : TextPreview::instance; }

int LineDrawer::GetNearestPosition(Vec3 point, const std::vector<Vec3>& letters) {
  return SwipeSelection::NearestSlot(point, letters);
}

void LineDrawer::Update() {
  // A dialog (the input gate says) or the sharing panel owns the pointer and the keys;
  // whatever was selected stays selected.
  if (!PointerAllowed(gameObject()) || SocialRegion::isShowing) return;
  const Input& input = engine().input();
  // The press must come before the hold: BeginSwipe blanks the preview, and in the other order it
  // would wipe the first letter touched in this frame.
  if (input.PointerPressed()) BeginSwipe();
  if (input.PointerHeld()) Hold();
  // A tap can press and release within one frame; the release still counts. A cancelled touch
  // (the system took it) spells nothing: the letters are let go unchecked.
  if (input.PointerCancelled()) CancelSwipe();
  else if (input.PointerReleased()) Release();
  else if (!input.PointerHeld()) HandleKeys();

  // Release leaves the old corners in points but clears isDragging, which keeps a finished swipe
  // from being drawn again.
  if (points->size() >= 2 && isDragging) {
    Smooth(*points, *positions);
    if (lineRenderer) lineRenderer->positions = *positions;
  }
}

bool LineDrawer::DismissTutorial() {
  if (!tutorialLine || !tutorialLine->ActiveInHierarchy()) return false;
  tutorialLine->SetActive(false);
  DropSelection();  // the hand's letters are not the player's
  return true;
}

void LineDrawer::BeginSwipe() {
  // Dismissing the tutorial has already dropped the selection; otherwise a half-typed word is
  // dropped here, so that a drag does not extend it.
  if (!DismissTutorial() && keyboardSpelling_) DropSelection();
  if (TextPreview* preview = Preview()) {
    preview->SetText("");
    // Stops a fade still running from the word before, which would go on to dim the new one.
    preview->FadeIn();
  }
}

void LineDrawer::Hold() {
  isDragging = true;
  if (TextPreview* preview = Preview()) preview->SetActive(true);
  const Vec3 world = engine().camera().ScreenToWorld(engine().input().PointerPosition());
  // The pointer is moved to the letters' depth, since a difference in z would lengthen the
  // distances compared with RADIUS.
  mousePoint = {world.x, world.y, POINTER_Z};
  switch (SwipeSelection::Touch(*currentIndexes, *letterPositions, mousePoint, RADIUS)) {
    case SwipeSelection::Change::Added:
      SlotAdded();
      break;
    case SwipeSelection::Change::Removed:
      // Stepping back by drag updates the picture without speech, unlike RemoveLastSlot, which
      // also says the dropped letter.
      SlotsChanged();
      break;
    case SwipeSelection::Change::None:
      break;
  }
  // Rebuilt even when no slot changed, because the loose end of the line follows the finger.
  BuildPoints();
}

// Ends a drag and a typed word alike. The slots are cleared directly and not through SlotsChanged,
// which would blank the preview before its text is read as the answer.
void LineDrawer::Release() {
  isDragging = false;
  keyboardSpelling_ = false;
  currentIndexes->clear();
  ClearLine();
  RefreshHighlights();
  TextPreview* preview = Preview();
  if (WordRegion::instance && preview) WordRegion::instance->CheckAnswer(preview->GetText());
}

void LineDrawer::CancelSwipe() {
  DropSelection();
  if (TextPreview* preview = Preview()) {
    preview->SetText("");
    preview->FadeOut();
  }
}

void LineDrawer::AppendSlot(int slot) {
  currentIndexes->push_back(slot);
  SlotAdded();
}

void LineDrawer::SlotAdded() {
  SlotsChanged();
  // Counted from zero: the first letter passes 0, the third passes 2.
  Sound::PlayLetter(static_cast<int>(currentIndexes->size()) - 1);
  SayLetter(currentIndexes->back(), true);
}

// Needs a non-empty selection, which StepBack checks. The slot is kept before the pop, and spoken
// after SlotsChanged so that the preview already holds the shortened word.
void LineDrawer::RemoveLastSlot() {
  const int slot = currentIndexes->back();
  currentIndexes->pop_back();
  SlotsChanged();
  SayLetter(slot, false);
}

void LineDrawer::SayLetter(int slot, bool taken) const {
  const TextPreview* preview = Preview();
  if (!preview || slot < 0 || static_cast<size_t>(slot) >= preview->word.size()) return;
  const char letter = preview->word[static_cast<size_t>(slot)];
  const std::string spelled = preview->GetText();
  // Each letter is out of date once the next comes: it cuts the one before short.
  Narrator::Say(taken ? SpokenText::LetterTaken(letter, spelled) : SpokenText::LetterDropped(letter, spelled),
                Narrator::Urgency::Interrupt);
}

void LineDrawer::SlotsChanged() {
  // This rewrites the preview's text, so it has to run before SayLetter reads the spelled word
  // back.
  if (TextPreview* preview = Preview()) preview->SetIndexes(*currentIndexes);
  RefreshHighlights();
}

bool LineDrawer::IsSelected(int slot) const {
  return std::find(currentIndexes->begin(), currentIndexes->end(), slot) != currentIndexes->end();
}

void LineDrawer::BuildPoints() {
  SwipeSelection::BuildCorners(*letterPositions, *currentIndexes, mousePoint, RADIUS, *points);
}

// Leaves the preview's text as it is; callers that want it blank clear it themselves.
void LineDrawer::DropSelection() {
  points->clear();
  currentIndexes->clear();
  isDragging = false;
  keyboardSpelling_ = false;
  ClearLine();
  RefreshHighlights();
}

void LineDrawer::ClearLine() {
  positions->clear();
  if (lineRenderer) lineRenderer->positions.clear();
}

void LineDrawer::RefreshHighlights() const {
  const Pan* pan = Pan::instance;
  if (!pan) return;
  for (size_t slot = 0; slot < pan->indexes.size(); ++slot) {
    // The selection holds slots, while letterTexts is ordered by letter; pan->indexes translates
    // between them. Without it the wrong letters would light up once the two orders differ.
    const auto letter = static_cast<size_t>(pan->indexes[slot]);
    if (letter < pan->letterTexts.size())
      WheelTemplates::SetLetterHighlighted(pan->letterTexts[letter]->gameObject(), IsSelected(static_cast<int>(slot)));
  }
}

// Needs at least four controls; with three, s would be -1. Each section runs between its two
// middle controls, giving b at u = 0 and cc at u = 1, so the curve passes through the corners.
// With five controls there are two sections, and t = 0.75 gives s = 1 and u = 0.5.
Vec3 LineDrawer::CatmullRomPoint(const std::vector<Vec3>& controls, float t) {
  const int c = static_cast<int>(controls.size());
  const float sections = static_cast<float>(c - 3);
  // At t = 1 the floor is one section too far; the clamp keeps the last section, with u = 1, and
  // so ends on the last corner.
  const int s = std::min(static_cast<int>(std::floor(t * sections)), c - 4);
  const float u = t * sections - static_cast<float>(s);
  const Vec3& a = controls[static_cast<size_t>(s)];
  const Vec3& b = controls[static_cast<size_t>(s + 1)];
  const Vec3& cc = controls[static_cast<size_t>(s + 2)];
  const Vec3& d = controls[static_cast<size_t>(s + 3)];
  const float u2 = u * u, u3 = u2 * u;
  return ((a * -1.f + b * 3.f - cc * 3.f + d) * u3 + (a * 2.f - b * 5.f + cc * 4.f - d) * u2 + (cc - a) * u + b * 2.f) *
         0.5f;
}

// The output is cleared before the corners are read, so the two must not be the same vector.
void LineDrawer::Smooth(const std::vector<Vec3>& corners, std::vector<Vec3>& out) {
  out.clear();
  if (corners.size() < 2) {
    out = corners;
    return;
  }
  // Kept between calls so that redrawing the line each frame can reuse its memory; it must be
  // cleared first.
  thread_local std::vector<Vec3> controls;
  controls.clear();
  // The spline needs a neighbour beyond each end, made by mirroring: corners at x = 0 and x = 2
  // put the extra control at x = -2.
  controls.push_back(corners[0] - (corners[1] - corners[0]));
  controls.insert(controls.end(), corners.begin(), corners.end());
  const Vec3& last = corners.back();
  controls.push_back(last + (last - corners[corners.size() - 2]));
  // Three corners make five controls and so 40 samples, from t = 1/40 up to t = 1.
  const int samples = SAMPLES_PER_CONTROL_POINT * static_cast<int>(controls.size());
  out.reserve(static_cast<size_t>(samples));
  for (int i = 1; i <= samples; ++i)
    out.push_back(CatmullRomPoint(controls, static_cast<float>(i) / static_cast<float>(samples)));
}

std::vector<Vec3> LineDrawer::Smooth(const std::vector<Vec3>& corners) {
  std::vector<Vec3> out;
  Smooth(corners, out);
  return out;
}

// Update calls this when the pointer is neither held, released nor cancelled, so typing does not
// mix into a drag.
void LineDrawer::HandleKeys() {
  // While the keyboard's ring stands on one of the screen's buttons, Enter and Space press it;
  // a typed letter takes the ring away (as the ring itself does, whichever hears the keys first).
  bool ringed = FocusRing::instance && FocusRing::instance->Shown();
  for (const KeyDown& key : engine().input().KeysThisFrame()) {
    // The ring is asked once, before the loop. Clearing the flag here lets Enter submit when it
    // follows a letter within the same frame.
    if (key.letter != 0 || key.key == Key::Backspace) ringed = false;
    if ((key.key == Key::Enter || key.key == Key::Space) && ringed) continue;
    if (key.letter != 0) TypeLetter(key.letter);
    else if (key.key == Key::Backspace) StepBack();
    else if (key.key == Key::Enter) Submit();
    else if (key.key == Key::F2 && WordRegion::instance) SpokenBoard::Read(*WordRegion::instance);
    else if (key.key == Key::Space && Pan::instance) {
      // The letters are about to change places: a half-typed word would change under the player.
      if (keyboardSpelling_) {
        DropSelection();
        if (TextPreview* preview = Preview()) {
          preview->SetText("");
          preview->SetActive(false);
        }
      }
      Pan::instance->Shuffle();
    }
  }
}

bool LineDrawer::TypeLetter(char letter) {
  TextPreview* preview = Preview();
  if (!preview) return false;
  DismissTutorial();  // a typed letter is the player's first touch too
  const char wanted = BoardLayoutMath::ToUpperAnswer(std::string_view(&letter, 1)).front();
  const std::string& slots = preview->word;
  // A slot needs both a letter and a position, since FollowLastSlot indexes letterPositions
  // without a check of its own.
  const size_t usable = std::min(slots.size(), letterPositions->size());
  for (size_t k = 0; k < usable; ++k) {
    // Repeated letters are taken from the lowest free slot: on "LAL", typing L twice takes slots 0
    // and 2, and a third L returns false.
    if (slots[k] != wanted || IsSelected(static_cast<int>(k))) continue;
    if (!keyboardSpelling_) {
      // Called once a match is found, so an unusable letter leaves the preview alone. The flag is
      // set afterwards because BeginSwipe drops a selection already marked as typed.
      BeginSwipe();
      keyboardSpelling_ = true;
    }
    // Typing has no Hold to set this, and Update draws the line only while it is set.
    isDragging = true;
    AppendSlot(static_cast<int>(k));
    FollowLastSlot();
    return true;
  }
  return false;
}

void LineDrawer::StepBack() {
  if (!keyboardSpelling_ || currentIndexes->empty()) return;
  RemoveLastSlot();
  FollowLastSlot();
}

void LineDrawer::Submit() {
  if (keyboardSpelling_) Release();
}

void LineDrawer::FollowLastSlot() {
  // No pointer while typing: the line ends on the last letter instead of trailing a finger.
  if (!currentIndexes->empty()) mousePoint = (*letterPositions)[static_cast<size_t>(currentIndexes->back())];
  // Comes after the text has changed: SetActive hides an empty preview, so stepping back over the
  // last letter puts the pill away.
  if (TextPreview* preview = Preview()) preview->SetActive(true);
  BuildPoints();
}

}  // namespace Lumora
