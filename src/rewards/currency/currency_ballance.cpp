/*
 * Keeps the text label on its own object equal to the stored ruby balance, written once at start
 * and again on each change event.
 */
#include "rewards/currency/currency_ballance.h"

#include <string>

#include "engine/game_object.h"
#include "engine/widgets.h"
#include "rewards/currency/currency_controller.h"

namespace Lumora {

void CurrencyBallance::Start() {
  UpdateBalance();
  subscription_ = CurrencyController::onBalanceChanged.Subscribe([this] { UpdateBalance(); });
}

void CurrencyBallance::UpdateBalance() {
  if (auto* label = gameObject().GetComponent<TextLabel>())
    label->text = std::to_string(CurrencyController::GetBalance());
}

void CurrencyBallance::OnDestroy() {
  // The handler captures this component, so it must not outlive it.
  if (subscription_) CurrencyController::onBalanceChanged.Unsubscribe(subscription_);
  subscription_ = 0;
}

}  // namespace Lumora
