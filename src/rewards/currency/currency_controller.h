#pragma once
// The ruby balance: the game's one currency. Every credit and debit goes through here, and
// balance displays listen to the two change events.
#include "engine/action.h"

namespace Lumora {

class CurrencyController {
 public:
  static constexpr char CURRENCY[] = "ruby";
  static constexpr int DEFAULT_CURRENCY = 50;

  // After every credit or debit that was stored.
  static inline Action<> onBalanceChanged;
  // After every stored credit, after onBalanceChanged; the amount added.
  static inline Action<int> onBallanceIncreased;

  static int GetBalance();
  // Stores the balance and flushes the store to disk at once; raises no event. False when
  // the store refused the write (the balance is then unchanged).
  static bool SetBalance(int value);
  // Adds `value` (any sign), held at the limits of a 32-bit balance.
  static void CreditBalance(int value);
  // Refused (false, nothing changes, no event) when the balance is below `value`.
  static bool DebitBalance(int value);

  CurrencyController() = delete;

 private:
  // Says the balance and how it changed from `before`.
  static void SayBalance(int before);
};

}  // namespace Lumora
