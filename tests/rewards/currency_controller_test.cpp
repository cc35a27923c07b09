// The ruby balance: its default, credits and debits, the order of the change events, the
// limits of a 32-bit balance, and the flush of every write.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/fake_services.h"
#include "rewards/currency/currency_controller.h"
#include "storage/csecure_prefs.h"

namespace Lumora {
namespace {

// The change events are static and outlive a test, so the fixture clears them on both sides and
// logs what they raise in between. Deriving from FakeServices gives each test its own fixture
// state, with the store already built when the constructor body runs.
class CurrencyTest : public ::testing::Test, protected FakeServices {
 protected:
  CurrencyTest() {
    CurrencyController::onBalanceChanged.Clear();
    CurrencyController::onBallanceIncreased.Clear();
    CurrencyController::onBalanceChanged.Subscribe([this] { events.push_back("changed"); });
    CurrencyController::onBallanceIncreased.Subscribe(
        [this](int v) { events.push_back("increased " + std::to_string(v)); });
  }
  // The listeners capture this; left subscribed, they would be called on a destroyed fixture by
  // the next balance change.
  ~CurrencyTest() override {
    CurrencyController::onBalanceChanged.Clear();
    CurrencyController::onBallanceIncreased.Clear();
  }
  // One shared log for both events, so that their order can be compared as well as their number.
  std::vector<std::string> events;
};

TEST_F(CurrencyTest, AFirstLaunchHasFiftyRubiesBeforeAnythingIsWritten) {
  // The key is absent, so the 50 comes from the reading side and not from a stored value.
  EXPECT_FALSE(store->HasKey("coins"));
  EXPECT_EQ(CurrencyController::GetBalance(), CurrencyController::DEFAULT_CURRENCY);
  EXPECT_EQ(CurrencyController::GetBalance(), 50);
}

TEST_F(CurrencyTest, ACreditRaisesChangedThenIncreasedAndADebitOnlyChanged) {
  CurrencyController::CreditBalance(5);
  EXPECT_EQ(CurrencyController::GetBalance(), 55);
  EXPECT_EQ(events, (std::vector<std::string>{"changed", "increased 5"}));
  events.clear();
  EXPECT_TRUE(CurrencyController::DebitBalance(5));
  EXPECT_EQ(CurrencyController::GetBalance(), 50);
  EXPECT_EQ(events, (std::vector<std::string>{"changed"}));
}

TEST_F(CurrencyTest, ADebitOfTheWholeBalanceLeavesZeroAndALargerOneIsRefusedSilently) {
  EXPECT_TRUE(CurrencyController::DebitBalance(50));
  EXPECT_EQ(CurrencyController::GetBalance(), 0);
  // Drops the event of the accepted debit, so the empty log below speaks only of the refused one.
  events.clear();
  EXPECT_FALSE(CurrencyController::DebitBalance(1));
  EXPECT_EQ(CurrencyController::GetBalance(), 0);
  EXPECT_TRUE(events.empty());
}

TEST_F(CurrencyTest, SetBalanceStoresEncryptedTextFlushesAndRaisesNothing) {
  // Saves are counted from here, so writes made during setup do not matter.
  const int flushes = store->saveCount;
  EXPECT_TRUE(CurrencyController::SetBalance(1234));
  EXPECT_EQ(store->saveCount, flushes + 1);
  EXPECT_TRUE(events.empty());
  // Read through CSecurePrefs the number comes back; read straight from the store it is unreadable
  // text.
  EXPECT_EQ(CSecurePrefs::GetInt("coins"), 1234);
  const std::string stored = store->GetString("coins");
  EXPECT_EQ(stored.find("1234"), std::string::npos);  // not in the clear
  CurrencyController::CreditBalance(1);
  // A credit flushes once, not once for the balance and again for its events.
  EXPECT_EQ(store->saveCount, flushes + 2);
}

struct LimitCase {
  const char* name;
  int start;
  // Zero selects the debit, so a credit of zero cannot be expressed as a case.
  int credit;  // 0: debit `debit` instead
  int debit;
  int expected;
};

class CurrencyLimitTest : public CurrencyTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(CurrencyLimitTest, TheBalanceStopsAtTheLimitsInsteadOfWrapping) {
  const LimitCase& c = GetParam();
  CurrencyController::SetBalance(c.start);
  if (c.credit != 0) CurrencyController::CreditBalance(c.credit);
  else EXPECT_TRUE(CurrencyController::DebitBalance(c.debit));
  EXPECT_EQ(CurrencyController::GetBalance(), c.expected);
}

// INT_MAX - 3 plus 10 would overshoot by 7 and stays at INT_MAX. A negative debit adds, so it
// meets the top limit too: INT_MAX - 1 minus -7. INT_MIN has no positive counterpart in an int, so
// debiting it from 0 gives one more than INT_MAX and is held there.
INSTANTIATE_TEST_SUITE_P(Limits, CurrencyLimitTest,
                         ::testing::Values(LimitCase{"CreditPastTheTop", INT_MAX - 3, 10, 0, INT_MAX},
                                           LimitCase{"CreditAtTheTop", INT_MAX, 1, 0, INT_MAX},
                                           LimitCase{"NegativeCreditPastTheBottom", INT_MIN + 2, -5, 0, INT_MIN},
                                           LimitCase{"DebitOfANegativeAmountPastTheTop", INT_MAX - 1, 0, -7, INT_MAX},
                                           LimitCase{"DebitOfTheLowestAmount", 0, 0, INT_MIN, INT_MAX},
                                           LimitCase{"OrdinaryCredit", 50, 25, 0, 75}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace Lumora
