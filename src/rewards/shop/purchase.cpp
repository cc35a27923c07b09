/*
 * Buy compares the engine's step count with that of the last sale, then debits and delivers inside
 * one PrefsBatch scope, which closes as Buy returns.
 */
#include "rewards/shop/purchase.h"

#include "engine/engine.h"
#include "engine/prefs_store.h"
#include "rewards/currency/currency_controller.h"

namespace Lumora::Purchase {
namespace {
constexpr long kNoFrame = -1;
long lastPurchaseFrame = kNoFrame;

// During a frame's updates the count already includes that frame.
long ThisFrame() { return Engine::StepsInProcess(); }
}  // namespace

Result Buy(int price, const std::function<void()>& deliver) {
  const long frame = ThisFrame();
  if (frame == lastPurchaseFrame) return Result::AlreadyBuying;
  PrefsBatch batch;
  if (!CurrencyController::DebitBalance(price)) return Result::NotEnoughRubies;
  // Set after the debit, so a refused price leaves the frame free for another try.
  lastPurchaseFrame = frame;
  if (deliver) deliver();
  return Result::Bought;
}

void Reset() { lastPurchaseFrame = kNoFrame; }

}  // namespace Lumora::Purchase
