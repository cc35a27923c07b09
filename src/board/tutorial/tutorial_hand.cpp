/*
 * Create builds a hidden root holding the line and the animator, with the drawn hand as its child.
 * Each animation step turns the state's progress into seconds and poses the hand at FingertipAt,
 * which works out the path from the wheel's current letters. Timed events flip pressing_ and start
 * or stop the line, which reads the hand's position itself. Pressing changes the hand's scale and
 * painting, not its path.
 */
#include "board/tutorial/tutorial_hand.h"

#include <algorithm>
#include <cctype>

#include "board/swipe/line_drawer.h"
#include "board/tutorial/line_for_tutorial.h"
#include "board/wheel/pan.h"
#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/scene_drawer.h"
#include "engine/sorting_layer.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "ui/palette.h"

namespace Lumora {
namespace {

constexpr float kHandScale = 0.85f;
constexpr float kPressedScale = 0.76f;  // a press pushes the hand a little into the screen

// Eases in and out with zero speed at both ends: 0.25 gives about 0.16, 0.5 gives 0.5. The clamp
// makes times past the end hold the final position.
float SmoothStep(float u) {
  u = std::clamp(u, 0.f, 1.f);
  return u * u * (3 - 2 * u);
}

Vec3 Lerp(Vec3 a, Vec3 b, float u) { return a + (b - a) * u; }

}  // namespace

GameObject* TutorialHand::Create(GameObject* canvas, Pan* pan, LineDrawer* drawer) {
  Engine& engine = canvas->engine();
  GameObject* root = engine.CreateObject("TutorialHand", canvas);
  // Over the letters and the swipe's line, under any dialog.
  root->sortingLayer = SortingLayer::Line;
  auto* line = root->AddComponent<LineForTutorial>();
  GameObject* handImage = engine.CreateObject("HandImage", root);
  handImage->size = {70, 90};
  auto* self = root->AddComponent<TutorialHand>();
  self->pan = pan;
  self->line = line;
  self->hand = handImage;
  line->HandImageTransform = handImage;
  auto* image = handImage->AddComponent<Image>();
  image->color = Color{0, 0, 0, 0};
  image->paint = [self](ShapePainter& painter) { PaintHand(painter, self->pressing_); };

  auto* animator = root->AddComponent<Animator>();
  animator->AddState({STATE, ROUND, STATE});
  animator->AddEvent({STATE, TOUCH_DOWN, [self] {
                        self->pressing_ = true;
                        if (self->line) self->line->StartDrawing();
                      }});
  animator->AddEvent({STATE, LIFT, [self] {
                        self->pressing_ = false;
                        if (self->line) self->line->StopDrawing();
                      }});
  animator->onAnimate = [self](const std::string&, float normalized) { self->Pose(normalized * ROUND); };

  root->SetActive(false);
  if (pan) pan->TutorialHandObject = root;
  if (drawer) drawer->tutorialLine = root;
  return root;
}

// A hand hidden in mid-press would otherwise come back still pressed and away from its resting
// place.
void TutorialHand::OnEnable() {
  pressing_ = false;
  Pose(0);
}

// Matches each letter, ignoring case, to the first wheel slot not yet used, so repeated letters
// get different slots: EVE on a wheel reading VEE gives 1, 0, 2. A letter absent from the wheel is
// skipped, and the list is empty without a wheel or an answer.
std::vector<int> TutorialHand::DemoSlots() const {
  std::vector<int> slots;
  if (!pan) return slots;
  const std::string& answers = pan->gameLevel.answers;
  const std::string word = answers.substr(0, answers.find('|'));
  for (char letter : word) {
    const char wanted = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    for (size_t k = 0; k < pan->panWord.size(); ++k) {
      const char slotLetter = static_cast<char>(std::toupper(static_cast<unsigned char>(pan->panWord[k])));
      if (slotLetter == wanted && std::find(slots.begin(), slots.end(), static_cast<int>(k)) == slots.end()) {
        slots.push_back(static_cast<int>(k));
        break;
      }
    }
  }
  return slots;
}

Vec3 TutorialHand::FingertipAt(float time) const {
  const std::vector<int> slots = DemoSlots();
  const std::vector<Vec3>* letters = pan ? pan->letterPositions.get() : nullptr;
  const Vec3 centre = pan && pan->centerPoint ? pan->centerPoint->WorldPosition() : Vec3{};
  const Vec3 rest = centre + REST_OFFSET;
  if (!letters || slots.empty() || slots.back() >= static_cast<int>(letters->size())) return rest;
  auto at = [&](size_t i) { return (*letters)[static_cast<size_t>(slots[i])]; };
  if (time < ARRIVE_END) return Lerp(rest, at(0), SmoothStep(time / ARRIVE_END));
  // Holds still on the first letter for 0.1 s, so the press begins there and not on the way.
  if (time < TOUCH_DOWN) return at(0);
  if (time < LIFT) {
    // Even steps from letter to letter, finishing on the last one a moment before the lift.
    const float travel = (LIFT - TOUCH_DOWN) * 0.9f;
    // travel is 1.89 s, and u counts the letters passed. With three slots, 0.945 s after touching
    // down u is 1, the second letter; from 2.69 s into the round it is 2 and the hand waits on the
    // last letter until 2.9. A single slot keeps u at 0.
    const float u = std::min((time - TOUCH_DOWN) / travel, 1.f) * static_cast<float>(slots.size() - 1);
    const size_t from = std::min(static_cast<size_t>(u), slots.size() - 1);
    if (from + 1 >= slots.size()) return at(slots.size() - 1);
    return Lerp(at(from), at(from + 1), SmoothStep(u - static_cast<float>(from)));
  }
  // The return takes 0.66 s, so the hand is at rest by 3.56 s and waits there until the round ends
  // at 4.
  const float back = (ROUND - LIFT) * 0.6f;
  return Lerp(at(slots.size() - 1), rest, SmoothStep((time - LIFT) / back));
}

void TutorialHand::Pose(float time) {
  // Create sets hand only after adding this component, so a pose before then has nothing to move.
  if (!hand) return;
  hand->SetWorldPosition(FingertipAt(time));
  const float scale = pressing_ ? kPressedScale : kHandScale;
  hand->localScale = {scale, scale, 1};
}

void TutorialHand::PaintHand(ShapePainter& painter, bool pressing) {
  // A white pointing hand with an ink outline; the fingertip is the origin, the hand hangs
  // below and to the right of it so it never covers the letter it touches.
  const Color outline = Palette::kInk, fill = Palette::kWhite, shade = Palette::kCreamShadow;
  if (pressing) {
    painter.FillCircle({0, 0}, 20, Palette::kOrange.WithAlpha(0.35f));
    painter.StrokeCircle({0, 0}, 20, 3, Palette::kOrange);
  }
  auto shape = [&](float grow, Color color) {
    painter.FillRect({-7 - grow, -40 - grow}, {14 + 2 * grow, 40 + 2 * grow}, color, 7 + grow);   // index finger
    painter.FillRect({-9 - grow, -82 - grow}, {40 + 2 * grow, 48 + 2 * grow}, color, 12 + grow);  // palm
    for (int i = 0; i < 3; ++i)                                                                   // folded fingers
      painter.FillRect({6.f + 8.5f * static_cast<float>(i) - grow, -44 - grow}, {10 + 2 * grow, 16 + 2 * grow}, color,
                       5 + grow);
    painter.FillRect({-20 - grow, -70 - grow}, {16 + 2 * grow, 26 + 2 * grow}, color, 7 + grow);  // thumb
  };
  // The whole silhouette is drawn larger in ink first and then at true size, so the outline runs
  // round the joined parts and not between the fingers.
  shape(2.5f, outline);
  shape(0, fill);
  painter.FillRect({-2, -74}, {30, 6}, shade, 3);  // a crease across the palm
  painter.FillRect({-4, -8}, {8, 5}, shade, 2);    // the nail
}

}  // namespace Lumora
