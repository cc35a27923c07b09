// The three-hour gift through its button: ready at first, paying the configured rubies once,
// then counting down three hours before it can be opened again.
#include "rewards/gifts/timed_gift.h"
#include "engine/input_event.h"
#include "rewards/gifts/gift_config.h"
#include "rewards_fixture.h"
#include "ui/clock_text.h"

namespace Lumora::RewardsTest {
namespace {

struct TimedGiftTest : RewardsFixture {
  TimedGiftTest() {
    // The config is shared by the whole process, so it goes back to defaults before the gift is
    // created, and again in the destructor because a test may shorten the period.
    GiftConfig::Config = GiftConfig{};
    clock.now = 1'700'000'000.0;
    context.clock = &clock;
    gift = TimedGift::Create(canvas, {420, 124});
    engine.Step(FRAME);
  }
  ~TimedGiftTest() override { GiftConfig::Config = GiftConfig{}; }
  // Press and release go in separate frames; stepping on until the rubies land lets the caller
  // check the balance straight away.
  void Tap() {
    const Vec2 at = engine.camera().WorldToScreen(gift->button->WorldPosition());
    engine.input().Push(PointerDown{at.x, at.y});
    engine.Step(FRAME);
    engine.input().Push(PointerUp{at.x, at.y});
    engine.Step(FRAME);
    StepUntilLanded();
  }
  TimedGift* gift = nullptr;
};

TEST_F(TimedGiftTest, ReadyAtFirstItPaysOnceAndThenCountsThreeHours) {
  EXPECT_EQ(gift->label->text, TimedGift::kReadyText);
  Tap();
  const int paid = GiftConfig::Config.giftRubies;
  EXPECT_EQ(CurrencyController::GetBalance(), CurrencyController::DEFAULT_CURRENCY + paid);
  StepSeconds(2);
  // Only hours and minutes are compared: 10800 s less two is 02:59:58, and the seconds depend on
  // how long the landing took.
  EXPECT_EQ(gift->label->text.substr(0, 6), "02:59:");
  Tap();  // not ready: nothing
  EXPECT_EQ(CurrencyController::GetBalance(), CurrencyController::DEFAULT_CURRENCY + paid);

  clock.now += 3 * 3600.0;
  EXPECT_TRUE(TimedGift::Ready());
  Tap();
  EXPECT_EQ(CurrencyController::GetBalance(), CurrencyController::DEFAULT_CURRENCY + 2 * paid);
}

TEST_F(TimedGiftTest, TheCountdownReachingZeroSaysItIsReady) {
  GiftConfig::Config.giftPeriodSeconds = 3;
  // The gift was created under the default period, so its countdown is shortened along with the
  // config.
  gift->clock->duration = 3;
  Tap();
  StepSeconds(1.5f);
  EXPECT_NE(gift->label->text, TimedGift::kReadyText);
  // Both times must pass three seconds: the clock jumps by 3, and the frames add 1.5 + 2 = 3.5.
  clock.now += 3;
  StepSeconds(2);
  EXPECT_EQ(gift->label->text, TimedGift::kReadyText);
}

}  // namespace
}  // namespace Lumora::RewardsTest
