/*
 * Moves a keyboard focus through the widgets of one scope and draws a ring around the focused one.
 * HandleKeys drives it: it rebuilds the reading order from the live tree, drops a focus that is no
 * longer in it, offers the frame's keys to TakeKey and then places the mark. The focused widget
 * and whether the keyboard was used last are kept between calls, and the ring shows only when both
 * are set. While the ring lives, focus changes go through Move, so listeners hear of each real
 * change once.
 */
#include "ui/focus_ring.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/scene_drawer.h"
#include "engine/widgets.h"
#include "ui/palette.h"

namespace Lumora {
namespace {

// Widgets whose centres lie within this many screen pixels of height read as one row.
constexpr float kRowTolerance = 12;
// The edge stroke is 4 + 2 * 3 = 10 wide and is drawn first; the 4-wide ring on top leaves 3 of it
// visible on either side.
constexpr float kRingWidth = 4, kRingEdge = 3;

bool Usable(const GameObject& object) {
  // A button with nothing to do only keeps the pointer off what is under it: no stop for the ring.
  if (const Button* button = object.GetComponent<Button>())
    return button->interactable && button->enabled() && button->onClick;
  // Reached only without a Button: an object that has both is judged by its Button alone.
  return object.GetComponent<Slider>() != nullptr;
}

// An inactive or destroyed object hides its whole subtree from the ring, while a usable widget's
// children are still searched. Parents above the starting object are not checked.
void Collect(const GameObject& object, std::vector<GameObject*>& out) {
  if (!object.activeSelf() || object.IsDestroyed()) return;
  if (Usable(object)) out.push_back(const_cast<GameObject*>(&object));
  for (const GameObject* child : object.children()) Collect(*child, out);
}

Vec2 ScreenCentre(const GameObject& object) { return object.engine().camera().WorldToScreen(object.WorldPosition()); }

// The outline of a rounded rectangle centred on the origin, closed.
std::vector<Vec2> RoundedOutline(Vec2 size, float radius) {
  // No corner can exceed half the shorter side. The mark passes half its height, which gives a
  // pill when it is wider than tall.
  radius = std::min({radius, size.x / 2, size.y / 2});
  const float hx = size.x / 2 - radius, hy = size.y / 2 - radius;
  const Vec2 centres[] = {{hx, hy}, {-hx, hy}, {-hx, -hy}, {hx, -hy}};
  constexpr int kStepsPerCorner = 6;
  std::vector<Vec2> points;
  for (int corner = 0; corner < 4; ++corner)
    for (int s = 0; s <= kStepsPerCorner; ++s) {
      // The angle counts in quarter turns: corner 1 at step 3 is 1.5 quarters, or 135 degrees.
      // Both ends of each arc are included, so joining the points draws the straight sides too.
      const float a = (static_cast<float>(corner) + static_cast<float>(s) / kStepsPerCorner) * 1.5707964f;
      points.push_back({centres[corner].x + radius * std::cos(a), centres[corner].y + radius * std::sin(a)});
    }
  points.push_back(points.front());
  return points;
}

}  // namespace

FocusRing* FocusRing::instance = nullptr;

void FocusRing::Awake() {
  instance = this;
  mark_ = engine().CreateObject("FocusRingMark", &gameObject());
  mark_->sortingLayer = SortingLayer::Overlay;  // over the dialogs and a video's spot
  auto* image = mark_->AddComponent<Image>();
  image->color = Palette::kWhite.WithAlpha(0);
  image->paint = [mark = mark_](ShapePainter& painter) {
    const std::vector<Vec2> outline = RoundedOutline(mark->size, mark->size.y / 2);
    painter.Polyline(outline, kRingWidth + 2 * kRingEdge, Palette::kFocusEdge);
    painter.Polyline(outline, kRingWidth, Palette::kFocus);
  };
  mark_->SetActive(false);
}

void FocusRing::OnDestroy() {
  // A newer ring may have taken the place already, and its pointer must survive this one's end.
  if (instance == this) instance = nullptr;
  if (focused_) onFocusChanged.Raise(nullptr);
  focused_ = nullptr;
}

std::vector<GameObject*> FocusRing::Order(const GameObject& scope) {
  std::vector<GameObject*> order;
  Collect(scope, order);
  // FocusLast widgets go behind all others; the rest read top to bottom, then left to right.
  // Centres at heights 100 and 110 count as one row, so x decides; at 100 and 113 the upper one
  // comes first. Equal places keep their tree order.
  std::stable_sort(order.begin(), order.end(), [](const GameObject* a, const GameObject* b) {
    const bool lastA = a->GetComponent<FocusLast>(), lastB = b->GetComponent<FocusLast>();
    if (lastA != lastB) return lastB;
    const Vec2 pa = ScreenCentre(*a), pb = ScreenCentre(*b);
    if (std::abs(pa.y - pb.y) > kRowTolerance) return pa.y < pb.y;
    return pa.x < pb.x;
  });
  return order;
}

bool FocusRing::Shown() const { return keyboardUsed_ && focused_; }

// Decides which keys the ring gets ahead of a screen that wants its keys first. Enter and Space
// count only while the ring is visible; otherwise they are left to the screen.
bool FocusRing::TakesFirst(const KeyDown& key) const {
  switch (key.key) {
    case Key::Tab:
    case Key::BackTab:
    case Key::Left:
    case Key::Right:
    case Key::Up:
    case Key::Down:
      return key.letter == 0;
    case Key::Enter:
    case Key::Space:
      return Shown();
    default:
      return false;
  }
}

GameObject* FocusRing::Default(const std::vector<GameObject*>& order) const {
  for (GameObject* widget : order)
    if (widget->GetComponent<FocusFirst>()) return widget;
  return order.empty() ? nullptr : order.front();
}

// Needs a focused widget to measure from. For Right, a widget 100 straight across scores 100,
// while one 60 across and 30 down scores 60 + 2 * 30 = 120 and loses.
GameObject* FocusRing::Nearest(const std::vector<GameObject*>& order, float dx, float dy) const {
  const Vec2 from = ScreenCentre(*focused_);
  GameObject* best = nullptr;
  float bestScore = 0;
  for (GameObject* widget : order) {
    if (widget == focused_) continue;
    const Vec2 d = ScreenCentre(*widget) - from;
    const float along = d.x * dx + d.y * dy;  // screen y grows downward, as dy does
    // Drops widgets that lie behind or level with the focused one in the arrow's direction.
    if (along <= 1) continue;
    const float across = std::abs(d.x * dy - d.y * dx);
    // Straight on counts for more than off to the side.
    const float score = along + 2 * across;
    if (!best || score < bestScore) {
      best = widget;
      bestScore = score;
    }
  }
  return best;
}

void FocusRing::Move(GameObject* to) {
  if (to == focused_) return;
  focused_ = to;
  onFocusChanged.Raise(to);
}

// Shows the ring as if a key had been used. The next HandleKeys drops this focus again if the
// widget is outside its scope.
void FocusRing::FocusOn(GameObject* widget) {
  keyboardUsed_ = true;
  Move(widget);
  PlaceMark();
}

// A slider can hold the focus too, but has nothing to press.
void FocusRing::Press(GameObject* widget) {
  if (!widget) return;
  Button* button = widget->GetComponent<Button>();
  if (button && button->interactable && button->onClick) button->onClick();
}

bool FocusRing::HandleKeys(GameObject* scope, const Input& input) {
  // The pointer hides the ring but keeps the focus, so the next key the ring takes carries on from
  // the same widget.
  if (input.PointerPressed()) keyboardUsed_ = false;
  if (scope != scope_) {
    scope_ = scope;
    Move(nullptr);
  }
  bool took = false;
  if (scope_) {
    const std::vector<GameObject*> order = Order(*scope_);
    // The old pointer is only compared with the fresh list, not read, so a widget that has gone
    // can be dropped here.
    if (focused_ && std::find(order.begin(), order.end(), focused_) == order.end()) Move(nullptr);
    const bool screenFirst = screenKeysFirst && scope_ == screenScope;
    // A dialog that opens after a key was used shows where the ring stands straight away.
    if (keyboardUsed_ && !focused_ && !screenFirst) Move(Default(order));
    for (const KeyDown& key : input.KeysThisFrame()) {
      if (order.empty()) break;
      if (screenFirst && !TakesFirst(key)) {
        // Typing on the screen gives up the focus, so a Space or Enter after it goes to the screen
        // instead of pressing a widget.
        if (key.letter != 0 || key.key == Key::Backspace) Move(nullptr);
        continue;
      }
      if (!TakeKey(key, order)) continue;
      keyboardUsed_ = true;
      took = true;
      // What a press did may have closed the scope or changed it: the next key waits a frame.
      if (key.key == Key::Enter || key.key == Key::Space || NumberOf(key.key) > 0) break;
    }
  }
  PlaceMark();
  return took;
}

// Relies on Digit1 to Digit9 being consecutive in Key: Digit4 gives 4. Zero means no number key.
int FocusRing::NumberOf(Key key) {
  if (key < Key::Digit1 || key > Key::Digit9) return 0;
  return static_cast<int>(key) - static_cast<int>(Key::Digit1) + 1;
}

bool FocusRing::TakeKey(const KeyDown& key, const std::vector<GameObject*>& order) {
  const auto at = focused_ ? std::find(order.begin(), order.end(), focused_) : order.end();
  // -1 stands for no focus, which sends Tab and BackTab to the default widget.
  const long index = at == order.end() ? -1 : at - order.begin();
  const long count = static_cast<long>(order.size());
  switch (key.key) {
    case Key::Tab:
      Move(index < 0 ? Default(order) : order[static_cast<size_t>((index + 1) % count)]);
      return true;
    case Key::BackTab:
      // Adding count first keeps the remainder from going negative: from index 0 of 5, (0 + 5 - 1)
      // % 5 wraps to 4.
      Move(index < 0 ? Default(order) : order[static_cast<size_t>((index + count - 1) % count)]);
      return true;
    case Key::Left:
    case Key::Right:
      // A focused slider uses Left and Right for its value; Up and Down still leave it. On other
      // widgets all four arrows move the focus.
      if (Slider* slider = focused_ ? focused_->GetComponent<Slider>() : nullptr) {
        slider->SetValue(slider->value + (key.key == Key::Left ? -slider->keyStep : slider->keyStep));
        onRingedMoved.Raise(focused_);
        return true;
      }
      [[fallthrough]];
    case Key::Up:
    case Key::Down:
      MoveToward(key.key, order);
      return true;
    case Key::Enter:
    case Key::Space:
      // With nothing focused, one Enter or Space both picks the default widget and presses it.
      if (!focused_) Move(Default(order));
      Press(focused_);
      return true;
    default:
      return PressNumbered(NumberOf(key.key), order);
  }
}

// To the nearest widget that way; from nowhere, to the first.
void FocusRing::MoveToward(Key arrow, const std::vector<GameObject*>& order) {
  if (!focused_) return Move(Default(order));
  const float dx = arrow == Key::Left ? -1.f : arrow == Key::Right ? 1.f : 0.f;
  const float dy = arrow == Key::Up ? -1.f : arrow == Key::Down ? 1.f : 0.f;
  // With no widget that way the focus stays put, yet TakeKey still reports the arrow as taken.
  if (GameObject* next = Nearest(order, dx, dy)) Move(next);
}

// If two widgets carry the same number, the first in reading order is pressed. A number nobody
// carries is reported as not taken.
bool FocusRing::PressNumbered(int number, const std::vector<GameObject*>& order) {
  if (number == 0) return false;
  const auto numbered = std::find_if(order.begin(), order.end(), [number](const GameObject* w) {
    const NumberKey* n = w->GetComponent<NumberKey>();
    return n && n->number == number;
  });
  if (numbered == order.end()) return false;
  Move(*numbered);
  Press(*numbered);
  return true;
}

void FocusRing::PlaceMark() {
  const bool shown = Shown() && focused_->ActiveInHierarchy();
  if (mark_->activeSelf() != shown) mark_->SetActive(shown);
  if (!shown) return;
  // The mark is a child of this object, so its size is in this object's units. A 100-wide widget
  // at scale 2 needs 200 under a ring at scale 1, but 100 under one at scale 2, plus the padding
  // on both sides.
  const float scale = gameObject().WorldScale().x;
  const Vec3 widgetScale = focused_->WorldScale();
  const float pad = kRingPadding * 2;
  mark_->SetWorldPosition(focused_->WorldPosition());
  mark_->size = {focused_->size.x * widgetScale.x / scale + pad, focused_->size.y * widgetScale.y / scale + pad};
}

}  // namespace Lumora
