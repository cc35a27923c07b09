// A purchase is paid once and delivered once: with too few rubies nothing happens, a second
// press in the same frame buys nothing, and a game killed in the middle of one keeps the
// rubies and the item in agreement.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/desktop/sqlite_prefs_store.h"
#include "rewards/shop/owned_themes.h"
#include "rewards/shop/purchase.h"
#include "rewards/shop/shop_prices.h"
#include "rewards_fixture.h"

namespace Lumora::RewardsTest {
namespace {

constexpr char kLook[] = "sakura";

using PurchaseTest = RewardsFixture;

Purchase::Result BuyLook() {
  return Purchase::Buy(ShopPrices::Theme(kLook), [] { OwnedThemes::Add(kLook); });
}

TEST_F(PurchaseTest, ALookIsPaidOnceAndDeliveredOnce) {
  const int price = ShopPrices::Theme(kLook);
  CurrencyController::SetBalance(price + 7);
  int balanceEvents = 0;
  CurrencyController::onBalanceChanged.Subscribe([&] { ++balanceEvents; });
  EXPECT_EQ(BuyLook(), Purchase::Result::Bought);
  EXPECT_EQ(CurrencyController::GetBalance(), 7);
  EXPECT_TRUE(OwnedThemes::Has(kLook));
  EXPECT_EQ(balanceEvents, 1);
}

TEST_F(PurchaseTest, TooFewRubiesTakeNothingAndDeliverNothing) {
  CurrencyController::SetBalance(ShopPrices::Theme(kLook) - 1);
  bool delivered = false;
  EXPECT_EQ(Purchase::Buy(ShopPrices::Theme(kLook), [&] { delivered = true; }), Purchase::Result::NotEnoughRubies);
  EXPECT_FALSE(delivered);
  EXPECT_EQ(CurrencyController::GetBalance(), ShopPrices::Theme(kLook) - 1);
}

// Two presses handled in one frame's updates, as two buttons released together would be.
class TwoPressesInOneFrame : public Component {
 public:
  std::vector<Purchase::Result> results;
  int deliveries = 0;
  bool pressNow = false;

 protected:
  void Update() override {
    if (!pressNow) return;
    pressNow = false;
    for (int press = 0; press < 2; ++press)
      results.push_back(Purchase::Buy(ShopPrices::kChosenLetter, [this] { ++deliveries; }));
  }
};

TEST_F(PurchaseTest, ASecondPressInTheSameFrameBuysNothingAndTheNextFrameBuysAgain) {
  CurrencyController::SetBalance(100);
  auto* presses = canvas->AddComponent<TwoPressesInOneFrame>();
  presses->pressNow = true;
  engine.Step(FRAME);
  ASSERT_EQ(presses->results.size(), 2u);
  EXPECT_EQ(presses->results[0], Purchase::Result::Bought);
  EXPECT_EQ(presses->results[1], Purchase::Result::AlreadyBuying);
  EXPECT_EQ(presses->deliveries, 1);
  EXPECT_EQ(CurrencyController::GetBalance(), 100 - ShopPrices::kChosenLetter);

  presses->pressNow = true;
  engine.Step(FRAME);
  EXPECT_EQ(presses->results[2], Purchase::Result::Bought);
  EXPECT_EQ(CurrencyController::GetBalance(), 100 - 2 * ShopPrices::kChosenLetter);
}

// The real thing: a game on a real store, killed (SIGKILL) with the rubies taken and the look
// not yet handed over, and again just after a purchase.
struct KillCase {
  const char* name;
  bool killBeforeDelivery;
  bool paidAndOwnedAfter;  // what the next start finds: both, or neither
};

class PurchaseKillTest : public ::testing::TestWithParam<KillCase> {};

TEST_P(PurchaseKillTest, RubiesAndTheLookAgreeAfterAKill) {
  const KillCase& c = GetParam();
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("lumora-purchase-" + std::to_string(getpid()) + "-" + c.name);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  {
    SqlitePrefsStore disk(dir);
    ServiceContext services{.prefs = &disk};
    ServiceContext::Scope installed(services);
    CurrencyController::SetBalance(500);
  }
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    SqlitePrefsStore disk(dir);
    ServiceContext services{.prefs = &disk};
    ServiceContext::Scope installed(services);
    Purchase::Reset();  // a new run
    Purchase::Buy(ShopPrices::Theme(kLook), [&] {
      if (c.killBeforeDelivery) raise(SIGKILL);  // the debit is written, the look is not
      OwnedThemes::Add(kLook);
    });
    raise(SIGKILL);  // no destructors, no clean-up: as if the power went
    _exit(3);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));

  {
    SqlitePrefsStore disk(dir);
    ServiceContext services{.prefs = &disk};
    ServiceContext::Scope installed(services);
    EXPECT_EQ(CurrencyController::GetBalance(), c.paidAndOwnedAfter ? 500 - ShopPrices::Theme(kLook) : 500);
    EXPECT_EQ(OwnedThemes::Has(kLook), c.paidAndOwnedAfter);
  }
  std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Kills, PurchaseKillTest,
                         ::testing::Values(KillCase{"between", true, false}, KillCase{"after", false, true}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace Lumora::RewardsTest
