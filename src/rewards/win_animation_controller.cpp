/*
 * Serves a win card: sends rubies flying from its item image after a delay, or from the card
 * itself without one, and copies a sprite's look and an amount onto it.
 */
#include "rewards/win_animation_controller.h"

#include "engine/game_object.h"
#include "engine/timer.h"
#include "engine/widgets.h"
#include "rewards/coin_fly_controller.h"

namespace Lumora {

void WinAnimationController::ShowRubyFly(int count) {
  Timer::Schedule(this, RUBY_FLY_DELAY, [this, count] {
    if (CoinFlyController* controller = CoinFlyController::GetInstance())
      controller->FlyRubies(ItemImage ? ItemImage : &gameObject(), count, 0);
  });
}

void WinAnimationController::SetImageSprite(const GameObject& sprite) {
  const Image* from = sprite.GetComponent<Image>();
  Image* to = ItemImage ? ItemImage->GetComponent<Image>() : nullptr;
  // Both images are needed; if either is missing the card keeps its present look.
  if (!from || !to) return;
  to->color = from->color;
  to->shape = from->shape;
  to->cornerRadius = from->cornerRadius;
  to->paint = from->paint;
}

void WinAnimationController::SetAmountText(const std::string& text) {
  if (AmountText) AmountText->text = text;
}

}  // namespace Lumora
