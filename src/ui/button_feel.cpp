#include "ui/button_feel.h"

#include "engine/engine.h"
#include "engine/widgets.h"

namespace Lumora {
namespace {
Color Mix(Color from, Color to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t, from.a};
}
}  // namespace

void ButtonFeel::Update() {
  const Button* button = gameObject().GetComponent<Button>();
  if (!button || !face) return;
  const Input& input = engine().input();
  // Asked last, only for a button pressed or under the pointer: the gate walks up the parents.
  const auto usable = [&] { return button->interactable && PointerAllowed(gameObject()); };
  Look look = Look::Rest;
  if (button->IsPressed() && input.PointerHeld() && usable()) look = Look::Pressed;
  else if (!input.PointerHeld() && ContainsScreenPoint(gameObject(), input.PointerPosition()) && usable())
    look = Look::Hover;
  if (look != look_) Apply(look);
}

void ButtonFeel::Apply(Look look) {
  auto* image = face->GetComponent<Image>();
  if (look_ == Look::Rest) {  // leaving rest: remember how it stands (its owner may have changed it)
    if (image) restColor_ = image->color;
    faceRestY_ = face->localPosition.y;
    if (label) labelRestY_ = label->localPosition.y;
  }
  look_ = look;
  const float drop = look == Look::Pressed ? kPressDrop : 0;
  face->localPosition.y = faceRestY_ - drop;
  if (label) label->localPosition.y = labelRestY_ - drop;
  if (!image) return;
  if (look == Look::Hover) image->color = Mix(restColor_, Color{1, 1, 1, 1}, kHoverLift);
  else if (look == Look::Pressed) image->color = Mix(restColor_, Color{0, 0, 0, 1}, kPressShade);
  else image->color = restColor_;
}

}  // namespace Lumora
