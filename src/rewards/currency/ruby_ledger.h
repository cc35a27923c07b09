#pragma once
// The ruby ledger: every ruby that became the player's (counted when it was shown as theirs,
// in the commit that journals it) and every ruby spent, beside the balance they started
// from. The balance and the rubies still owed always add up to what it says; a reward paid
// twice or lost after a kill is one that makes them disagree.
#include <cstdint>
#include <optional>

namespace Lumora {

struct RubyLedgerTotals {
  std::int64_t opening = 0;  // the balance and rubies owed when the ledger was first written
  std::int64_t earned = 0;
  std::int64_t spent = 0;
  std::int64_t Expected() const { return opening + earned - spent; }
};

class RubyLedger {
 public:
  // Nothing while no ruby has been earned or spent since the ledger came in.
  static std::optional<RubyLedgerTotals> Read();
  // Call inside the store batch that makes the rubies the player's (or takes them).
  static void Earn(int count);
  static void Spend(int count);

  RubyLedger() = delete;
};

}  // namespace Lumora
