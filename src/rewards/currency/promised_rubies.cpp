#include "rewards/currency/promised_rubies.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/debugger.h"
#include "engine/prefs_store.h"
#include "rewards/currency/currency_controller.h"
#include "rewards/currency/ruby_ledger.h"
#include "storage/csecure_prefs.h"
#include "storage/number_text.h"
#include "storage/pref_access.h"
#include "storage/pref_catalog.h"

namespace Lumora {
namespace {
using PrefCatalog::RubiesInFlight;

// The journal: rubies owed, and the balance the "coins" key holds or is about to hold.
struct Journal {
  int pending = 0;
  int balance = 0;
};

std::optional<Journal> ReadJournal() {
  if (!CSecurePrefs::HasKey(RubiesInFlight.prefix)) return std::nullopt;
  const std::string text = ReadPref(RubiesInFlight);
  const std::size_t space = text.find(' ');
  if (space != std::string::npos) {
    const auto pending = ParseNumber<int>(std::string_view(text).substr(0, space));
    const auto balance = ParseNumber<int>(std::string_view(text).substr(space + 1));
    if (pending && balance && *pending >= 0) return Journal{*pending, *balance};
  }
  if (!text.empty()) Debugger::Log("the rubies-in-flight record is unreadable; it is ignored");
  return std::nullopt;
}

void WriteJournal(Journal journal) {
  WritePref(RubiesInFlight, std::to_string(journal.pending) + " " + std::to_string(journal.balance));
}

void DeleteJournal() {
  try {
    CSecurePrefs::DeleteKey(RubiesInFlight.prefix);
  } catch (const PrefsStoreError& error) {
    // A journal owing 0 that stays behind is harmless: the next start finds nothing to pay.
    Debugger::Log(std::string("the rubies-in-flight record could not be removed: ") + error.what());
  }
}

// While Pay credits the balance, the owed count that goes into the journal with it.
std::optional<int> pendingAfterPayment;
}  // namespace

int PromisedRubies::Pending() {
  const auto journal = ReadJournal();
  return journal ? journal->pending : 0;
}

void PromisedRubies::Promise(int count) {
  if (count <= 0) return;
  const int owed = Pending();
  try {
    PrefsBatch batch;  // shown as the player's: owed and counted in one commit
    RubyLedger::Earn(count);
    WriteJournal({owed + count, CurrencyController::GetBalance()});
  } catch (const PrefsStoreError& error) {
    // Still paid on landing; only a crash before then could lose them.
    Debugger::Log(std::string("rubies in flight could not be journalled: ") + error.what());
  }
}

void PromisedRubies::Pay(int count) {
  if (count <= 0) return;
  pendingAfterPayment = std::max(0, Pending() - count);
  CurrencyController::CreditBalance(count);
  pendingAfterPayment.reset();
  if (const auto journal = ReadJournal(); journal && journal->pending == 0) DeleteJournal();
}

bool PromisedRubies::Paying() { return pendingAfterPayment.has_value(); }

void PromisedRubies::BeforeBalanceWrite(int newBalance) {
  const std::optional<Journal> journal = ReadJournal();
  const int owed = pendingAfterPayment ? *pendingAfterPayment : journal ? journal->pending : 0;
  if (!journal && owed == 0) return;
  WriteJournal({owed, newBalance});
}

void PromisedRubies::SettleFromLastRun() {
  const std::optional<Journal> journal = ReadJournal();
  if (!journal) return;
  if (CurrencyController::GetBalance() != journal->balance) {
    Debugger::Log("finishing a ruby balance write that was cut off");
    if (!CurrencyController::SetBalance(journal->balance)) return;
  }
  if (journal->pending > 0) {
    Debugger::Log("paying " + std::to_string(journal->pending) + " rubies still in flight when the game last stopped");
    Pay(journal->pending);
  } else {
    DeleteJournal();
  }
}

}  // namespace Lumora
