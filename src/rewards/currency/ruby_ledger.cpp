/*
 * Keeps three running totals as one space-separated text record. Earn and Spend each load the
 * record, raise one total and write all three back, so neither total ever goes down.
 */
#include "rewards/currency/ruby_ledger.h"

#include <sstream>
#include <string>

#include "rewards/currency/currency_controller.h"
#include "rewards/currency/promised_rubies.h"
#include "storage/pref_access.h"
#include "storage/pref_catalog.h"

namespace Lumora {
namespace {
using PrefCatalog::RubyLedgerRecord;

void Write(const RubyLedgerTotals& totals) {
  WritePref(RubyLedgerRecord,
            std::to_string(totals.opening) + " " + std::to_string(totals.earned) + " " + std::to_string(totals.spent));
}

// The ledger as stored, or one opened now on what the player holds (a save from before it).
RubyLedgerTotals Current() {
  if (const std::optional<RubyLedgerTotals> totals = RubyLedger::Read()) return *totals;
  // Callers record here before they change the balance or the journal; otherwise the new rubies
  // would count in the opening too. With 50 held and none owed, a first Earn(5) stores "50 5 0".
  return {static_cast<std::int64_t>(CurrencyController::GetBalance()) + PromisedRubies::Pending(), 0, 0};
}
}  // namespace

std::optional<RubyLedgerTotals> RubyLedger::Read() {
  const std::string text = ReadPref(RubyLedgerRecord);
  if (text.empty()) return std::nullopt;
  std::istringstream in(text);
  RubyLedgerTotals totals;
  if (!(in >> totals.opening >> totals.earned >> totals.spent)) return std::nullopt;
  return totals;
}

void RubyLedger::Earn(int count) {
  if (count == 0) return;
  // A negative credit is a spend: Earn(-3) adds 3 to spent.
  if (count < 0) return Spend(-count);
  RubyLedgerTotals totals = Current();
  totals.earned += count;
  Write(totals);
}

void RubyLedger::Spend(int count) {
  if (count <= 0) return;
  RubyLedgerTotals totals = Current();
  totals.spent += count;
  Write(totals);
}

}  // namespace Lumora
