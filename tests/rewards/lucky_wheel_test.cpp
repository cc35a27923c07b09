// The lucky wheel, opened on a screen with a ruby balance and played through the pointer:
// the free spin pays exactly the segment it stops on, once; it comes once a day; a second
// spin needs a watched video.
#include "rewards/gifts/lucky_wheel.h"
#include "board/fake_rewarded_ads.h"
#include "engine/fake_online_services.h"
#include "engine/input_event.h"
#include "engine/seeded_random.h"
#include "rewards/gifts/gift_config.h"
#include "rewards_fixture.h"
#include "ui/clock_text.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_layer.h"

namespace Lumora::RewardsTest {
namespace {

// Plays the wheel dialog frame by frame and checks what reaches the balance against the prize the
// wheel drew. The fixture resets the shared gift config, seeds the draws and puts in a hand-set
// clock, analytics and a video provider that answers as told. A test opens the wheel, spins it,
// steps the engine until the rubies have landed and compares balances. Two times are at work:
// engine steps move the animations, while the next free spin depends on clock.now, so a test that
// wants another day has to add it.
constexpr double kMorning = 1'700'000'000.0;

struct LuckyWheelTest : RewardsFixture {
  LuckyWheelTest() {
    GiftConfig::Config = GiftConfig{};
    SeededRandom::ReplaceClockWith(20261230);  // the same prizes on every run
    clock.now = kMorning;
    context.clock = &clock;
    context.analytics = &analytics;
    dialogs = DialogLayer::Create(canvas, {});
    ads = std::make_unique<FakeRewardedAds>(engine);
    engine.Step(FRAME);
  }
  // The config is global, so it goes back to its defaults and later tests do not inherit a change.
  ~LuckyWheelTest() override { GiftConfig::Config = GiftConfig{}; }

  LuckyWheel* OpenWheel() {
    LuckyWheel* wheel = LuckyWheel::Open(*dialogs);
    StepSeconds(0.5f);  // its show clip
    return wheel;
  }
  // Press and release are pushed with a frame after each, so they arrive separately, as from a
  // real finger.
  void Click(const GameObject& button) {
    const Vec2 at = engine.camera().WorldToScreen(button.WorldPosition());
    engine.input().Push(PointerDown{at.x, at.y});
    engine.Step(FRAME);
    engine.input().Push(PointerUp{at.x, at.y});
    engine.Step(FRAME);
  }
  // Looks up the latest draw, so ask only after a spin has started; a second spin changes the
  // answer.
  int Prize(const LuckyWheel& wheel) const {
    return GiftConfig::Config.wheelSegments[static_cast<size_t>(wheel.PrizeSegment())].rubies;
  }
  // Spins (by the button), lets it stop and the rubies land; the rubies the spin paid.
  int SpinAndLand(LuckyWheel& wheel, const GameObject& button) {
    // Taken before the click, so the difference covers the payment at whatever point of the turn
    // or flight it is credited.
    const int before = CurrencyController::GetBalance();
    Click(button);
    StepSeconds(2 * FRAME);  // a video's answer comes a frame later
    EXPECT_TRUE(wheel.Spinning());
    StepSeconds(GiftConfig::Config.wheelSpinSeconds + 0.1f);
    EXPECT_FALSE(wheel.Spinning());
    StepUntilLanded(15);
    return CurrencyController::GetBalance() - before;
  }

  LumoraTest::FakeAnalytics analytics;
  DialogController* dialogs = nullptr;
  std::unique_ptr<FakeRewardedAds> ads;
};

TEST_F(LuckyWheelTest, TheFreeSpinSlowsIntoTheDrawnSegmentAndPaysExactlyItOnce) {
  LuckyWheel* wheel = OpenWheel();
  ASSERT_TRUE(wheel->spinButton->ActiveInHierarchy());
  Click(*wheel->spinButton);
  ASSERT_TRUE(wheel->Spinning());
  EXPECT_FALSE(wheel->closeButton->ActiveInHierarchy()) << "it cannot be closed while it turns";
  // Fast at first, slow at the end.
  std::vector<float> angles;
  // Each angle is read before its step, at 0, 1/4, 1/2 and 3/4 of the turn, so the check below
  // compares the first quarter's travel with the third's.
  for (int i = 0; i < 4; ++i) {
    angles.push_back(wheel->Angle());
    StepSeconds(GiftConfig::Config.wheelSpinSeconds / 4);
  }
  EXPECT_GT(angles[1] - angles[0], angles[3] - angles[2]);
  StepSeconds(0.2f);
  ASSERT_FALSE(wheel->Spinning());
  EXPECT_EQ(wheel->SegmentUnderPointer(), wheel->PrizeSegment());
  EXPECT_EQ(wheel->result->text, "You won " + std::to_string(Prize(*wheel)) + " rubies!");
  StepUntilLanded(15);  // a hundred rubies take a while to fly
  EXPECT_EQ(CurrencyController::GetBalance(), CurrencyController::DEFAULT_CURRENCY + Prize(*wheel));
  StepSeconds(5);
  EXPECT_EQ(CurrencyController::GetBalance(), CurrencyController::DEFAULT_CURRENCY + Prize(*wheel)) << "paid once";
}

TEST_F(LuckyWheelTest, TheFreeSpinComesOnceADay) {
  LuckyWheel* wheel = OpenWheel();
  SpinAndLand(*wheel, *wheel->spinButton);
  EXPECT_FALSE(wheel->spinButton->ActiveInHierarchy());
  EXPECT_TRUE(wheel->nextFree->ActiveInHierarchy());
  EXPECT_EQ(wheel->clock->Text().substr(0, 6), "23:59:") << "a day less the seconds the rubies took";

  dialogs->CloseCurrentDialog();
  StepSeconds(0.5f);
  // One minute short of a day: 82800 + 3540 = 86340 s, which leaves 60 of 86400, hence the exact
  // 00:01:00 below.
  clock.now += 23 * 3600.0 + 59 * 60;
  wheel = OpenWheel();
  EXPECT_FALSE(wheel->spinButton->ActiveInHierarchy()) << "not twice in a day";
  const int before = CurrencyController::GetBalance();
  // Called directly because the button is hidden: the method itself has to refuse.
  wheel->SpinFree();
  EXPECT_FALSE(wheel->Spinning());
  EXPECT_EQ(CurrencyController::GetBalance(), before);
  EXPECT_EQ(wheel->clock->Text(), "00:01:00");

  dialogs->CloseCurrentDialog();
  StepSeconds(0.5f);
  // 86340 + 60 = 86400 s, so exactly one day is already enough.
  clock.now += 60;
  wheel = OpenWheel();
  EXPECT_TRUE(wheel->spinButton->ActiveInHierarchy()) << "a day later it is free again";
}

TEST_F(LuckyWheelTest, ASecondSpinNeedsAWatchedVideoAndComesOncePerFreeSpin) {
  LuckyWheel* wheel = OpenWheel();
  EXPECT_FALSE(wheel->videoSpinButton->ActiveInHierarchy()) << "the free spin comes first";
  SpinAndLand(*wheel, *wheel->spinButton);
  ASSERT_TRUE(wheel->videoSpinButton->ActiveInHierarchy());

  // Set before the click, since the answer is given while the frames after it run.
  ads->outcome = RewardCallbackData::NotEarned;
  Click(*wheel->videoSpinButton);
  StepSeconds(0.2f);
  EXPECT_FALSE(wheel->Spinning()) << "a skipped video gives nothing";
  EXPECT_TRUE(analytics.events.empty());
  EXPECT_TRUE(wheel->videoSpinButton->ActiveInHierarchy());

  ads->outcome = RewardCallbackData::Earned;
  const int paid = SpinAndLand(*wheel, *wheel->videoSpinButton);
  EXPECT_EQ(paid, Prize(*wheel));
  EXPECT_EQ(analytics.events, std::vector<std::string>{"ad_viewed_spinner_double"});
  // Both requests count here, the skipped one too, while the analytics event came only with the
  // watched one.
  EXPECT_EQ(ads->placements, (std::vector<std::string>{LuckyWheel::kAdPlacement, LuckyWheel::kAdPlacement}));
  EXPECT_FALSE(wheel->videoSpinButton->ActiveInHierarchy()) << "one second spin per free spin";
  EXPECT_FALSE(LuckyWheel::SecondSpinAvailable());
}

TEST_F(LuckyWheelTest, APrizeDrawnIsPaidOnceWhenTheScreenGoesMidSpin) {
  LuckyWheel* wheel = OpenWheel();
  Click(*wheel->spinButton);
  StepSeconds(1);
  // Read now, because the wheel goes with the canvas and must not be touched afterwards.
  const int prize = Prize(*wheel);
  engine.Destroy(canvas);
  StepSeconds(1);
  EXPECT_EQ(CurrencyController::GetBalance(), CurrencyController::DEFAULT_CURRENCY + prize);
}

TEST_F(LuckyWheelTest, EachDaysSpinPaysWhatTheWheelShows) {
  for (int day = 0; day < 30; ++day) {
    LuckyWheel* wheel = OpenWheel();
    const int paid = SpinAndLand(*wheel, *wheel->spinButton);
    EXPECT_EQ(wheel->SegmentUnderPointer(), wheel->PrizeSegment());
    EXPECT_EQ(paid, Prize(*wheel)) << "day " << day;
    EXPECT_EQ(wheel->result->text, "You won " + std::to_string(paid) + " rubies!");
    dialogs->CloseCurrentDialog();
    StepSeconds(0.5f);
    // Exactly a day; without it the button would stay hidden and SpinAndLand would find no spin
    // from the second round on.
    clock.now += 24 * 3600.0;
  }
}

TEST_F(LuckyWheelTest, EverySegmentCanBeWonAndTheBigOneIsRare) {
  // Many openings on many days: the drawn segments follow the configured weights.
  std::vector<int> wins(GiftConfig::Config.wheelSegments.size(), 0);
  constexpr int kDays = 400;
  for (int day = 0; day < kDays; ++day) {
    LuckyWheel* wheel = OpenWheel();
    wheel->SpinFree();
    // The segment is drawn as the spin starts, so it can be counted without waiting for the stop.
    ++wins[static_cast<size_t>(wheel->PrizeSegment())];
    dialogs->CloseCurrentDialog();
    StepSeconds(GiftConfig::Config.wheelSpinSeconds + 0.5f);
    clock.now += 24 * 3600.0;
  }
  for (int n : wins) EXPECT_GT(n, 0);
  // A weight of 2 in 100 gives about 8 wins in 400 spins; the limit is 400 / 20 = 20, which leaves
  // room for chance.
  EXPECT_LT(wins[7], kDays / 20) << "100 rubies has a weight of 2 in 100";
}

}  // namespace
}  // namespace Lumora::RewardsTest
