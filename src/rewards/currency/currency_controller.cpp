#include "rewards/currency/currency_controller.h"

#include <cstdint>
#include <limits>

#include "engine/debugger.h"
#include "engine/prefs_store.h"
#include "engine/service_context.h"
#include "rewards/currency/promised_rubies.h"
#include "rewards/currency/ruby_ledger.h"
#include "storage/pref_access.h"
#include "storage/pref_catalog.h"
#include "ui/access/narrator.h"
#include "ui/access/spoken_text.h"

namespace Lumora {
namespace {
// The balance never wraps: a sum past the limits stays at the limit.
int Saturate(std::int64_t value) {
  constexpr std::int64_t kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
  return static_cast<int>(value < kMin ? kMin : value > kMax ? kMax : value);
}
}  // namespace

int CurrencyController::GetBalance() { return ReadPref(PrefCatalog::Coins); }

bool CurrencyController::SetBalance(int value) {
  try {
    // Rubies still in flight are journalled with the balance they will be added to, so the
    // journal is written first: a write cut off here is finished at the next start.
    PromisedRubies::BeforeBalanceWrite(value);
    WritePref(PrefCatalog::Coins, value);
    // Committed already (a kill keeps it); the sync for a power cut is not waited for in
    // the frame that credits the rubies.
    ServiceContext::Current().Prefs().SaveInBackground();
    return true;
  } catch (const PrefsStoreError& error) {
    Debugger::Log(std::string("the ruby balance could not be stored: ") + error.what());
    return false;
  }
}

void CurrencyController::SayBalance(int before) {
  const int now = GetBalance();
  // Rubies credited one after another: the latest sentence replaces the one still being said.
  Narrator::Say(SpokenText::Balance(now, now - before), Narrator::Urgency::Interrupt);
}

void CurrencyController::CreditBalance(int value) {
  const int before = GetBalance();
  {
    PrefsBatch batch;  // the balance and the ledger, together
    // Rubies promised were counted when they were shown; any other credit is counted now.
    if (!PromisedRubies::Paying()) RubyLedger::Earn(value);
    if (!SetBalance(Saturate(static_cast<std::int64_t>(before) + value))) return;
  }
  SayBalance(before);
  onBalanceChanged.Raise();
  onBallanceIncreased.Raise(value);
}

bool CurrencyController::DebitBalance(int value) {
  const int balance = GetBalance();
  if (balance < value) return false;
  {
    PrefsBatch batch;
    RubyLedger::Spend(value);
    if (!SetBalance(Saturate(static_cast<std::int64_t>(balance) - value))) return false;
  }
  SayBalance(balance);
  onBalanceChanged.Raise();
  return true;
}

}  // namespace Lumora
