#include "rewards/currency/win_animation_controller.h"

#include "engine/game_object.h"
#include "engine/widgets.h"
#include "rewards/currency/coin_fly_controller.h"
#include "rewards/currency/promised_rubies.h"

namespace Lumora {

void WinAnimationController::ShowRubyFly(int count) {
  // The app's controller waits, not this panel: the rubies are owed from now, and a panel
  // closed within the half second must not take them with it.
  if (CoinFlyController* controller = CoinFlyController::GetInstance())
    controller->FlyRubies(ItemImage ? ItemImage : &gameObject(), count, RUBY_FLY_DELAY);
}

void WinAnimationController::ShowPromisedRubyFly(int count) {
  if (CoinFlyController* controller = CoinFlyController::GetInstance())
    controller->FlyPromised(ItemImage ? ItemImage : &gameObject(), count, RUBY_FLY_DELAY);
  else PromisedRubies::Pay(count);
}

void WinAnimationController::SetImageSprite(const GameObject& sprite) {
  const Image* from = sprite.GetComponent<Image>();
  Image* to = ItemImage ? ItemImage->GetComponent<Image>() : nullptr;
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
