// The ruby ledger counts each reward once, when it is shown as the player's, and each spend;
// the balance and the rubies still owed always add up to it, so a double payment or a lost
// one shows.
#include "rewards/currency/ruby_ledger.h"

#include "rewards/currency/currency_controller.h"
#include "rewards/currency/promised_rubies.h"
#include "rewards_fixture.h"
#include "storage/csecure_prefs.h"

namespace Lumora::RewardsTest {
namespace {

using RubyLedgerTest = RewardsFixture;

std::int64_t Held() { return CurrencyController::GetBalance() + PromisedRubies::Pending(); }

TEST_F(RubyLedgerTest, EachRewardIsCountedOnceWhenShownAndEachSpendWhenMade) {
  CurrencyController::SetBalance(120);  // a save from before the ledger
  EXPECT_FALSE(RubyLedger::Read().has_value());
  PromisedRubies::Promise(25);  // shown: counted, not yet paid
  ASSERT_TRUE(RubyLedger::Read().has_value());
  EXPECT_EQ(RubyLedger::Read()->opening, 120);
  EXPECT_EQ(RubyLedger::Read()->Expected(), Held());
  PromisedRubies::Pay(10);
  PromisedRubies::Pay(15);               // landing pays, and counts nothing more
  CurrencyController::CreditBalance(5);  // paid at once, never promised
  EXPECT_TRUE(CurrencyController::DebitBalance(40));
  EXPECT_FALSE(CurrencyController::DebitBalance(1000));  // refused: nothing spent
  const RubyLedgerTotals totals = *RubyLedger::Read();
  EXPECT_EQ(totals.earned, 30);
  EXPECT_EQ(totals.spent, 40);
  EXPECT_EQ(CurrencyController::GetBalance(), 110);
  EXPECT_EQ(totals.Expected(), Held());
}

TEST_F(RubyLedgerTest, APaymentMadeTwiceOrNeverMakesTheSaveDisagree) {
  PromisedRubies::Promise(7);
  PromisedRubies::Pay(7);
  ASSERT_EQ(RubyLedger::Read()->Expected(), Held());
  CSecurePrefs::SetString("rubies_in_flight", "7 57");  // the journal come back, the rubies paid
  EXPECT_GT(Held(), RubyLedger::Read()->Expected());
  CSecurePrefs::DeleteKey("rubies_in_flight");
  PromisedRubies::Promise(4);
  CSecurePrefs::DeleteKey("rubies_in_flight");  // owed and forgotten
  EXPECT_LT(Held(), RubyLedger::Read()->Expected());
}

}  // namespace
}  // namespace Lumora::RewardsTest
