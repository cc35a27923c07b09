/*
 * Tests three components that follow time: TimerText counts in steps of one second, ClockText
 * counts down to an action's next use, and RepeatingAction fires once per period. Time moves in
 * two ways here: stepping frames drives the running counts, while changing `now` moves the clock
 * that the services read. Labels are read as text, so the format is checked along with the value.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/fake_services.h"
#include "engine/wall_clock.h"
#include "engine/widgets.h"
#include "storage/cutils_prefs.h"
#include "ui/clock_text.h"
#include "ui/repeating_action.h"
#include "ui/timer_text.h"

namespace Lumora {
namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr double kNow = 1'700'000'000;

struct CountdownTest : ::testing::Test, FakeServices {
  // A reference into the fake clock, so that `now += 10` moves the time seen through
  // context.clock.
  double& now = clock.now;
  Engine engine;

  CountdownTest() {
    now = kNow;
    context.clock = &clock;
  }
  void Seconds(double seconds) {
    // Adding 0.5 rounds to the nearest frame instead of cutting down: 2.1 seconds gives 126
    // frames.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) engine.Step(kFrame);
  }
  template <class T>
  T* Make() {
    GameObject* object = engine.CreateObject("Countdown");
    // The label goes on first, because the component under test writes its text to the label on
    // the same object.
    object->AddComponent<TextLabel>();
    return object->AddComponent<T>();
  }
  ClockText* MakeClock(const std::string& action, int duration, const std::string& whenComplete = "") {
    auto* text = Make<ClockText>();
    text->action = action;
    text->duration = duration;
    text->contentWhenComplete = whenComplete;
    return text;
  }
  static std::string LabelOf(const Component* c) { return c->gameObject().GetComponent<TextLabel>()->text; }
};

TEST_F(CountdownTest, TimerTextCountingDownFromThreeShowsEachSecondThenCompletes) {
  auto* text = Make<TimerText>();
  text->countUp = false;
  text->timeValue = 3;
  int completed = 0;
  text->onCountDownComplete = [&] { ++completed; };
  text->Run();
  std::vector<std::string> shown{LabelOf(text)};
  for (int i = 0; i < 3; ++i) {
    Seconds(1);
    shown.push_back(LabelOf(text));
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"00:03", "00:02", "00:01", "00:00"}));
  // Reaching 00:00 is not yet completion. The step one second later finds the time at zero and
  // reports it, once.
  EXPECT_EQ(completed, 0);
  Seconds(1);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(text->isRunning);
  Seconds(3);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(LabelOf(text), "00:00");
}

TEST_F(CountdownTest, ACountdownStoppedAtZeroStillCompletesOnItsPendingStep) {
  auto* text = Make<TimerText>();
  text->countUp = false;
  text->timeValue = 0;
  int completed = 0;
  text->onCountDownComplete = [&] { ++completed; };
  text->Run();
  // Stopping half a second in leaves the first step pending, and that step is the one that
  // completes.
  Seconds(0.5);
  text->Stop();
  Seconds(2);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(text->timeValue, 0);
}

TEST_F(CountdownTest, TimerTextCountsUpStopsAndShowsInItsFormat) {
  auto* text = Make<TimerText>();
  text->runOnStart = true;
  text->timeValue = 58;
  // Two steps take 58 to 60, shown as 01:00. The extra tenth carries the count past the second
  // step, not just up to it.
  Seconds(2.1);
  EXPECT_EQ(LabelOf(text), "01:00");
  text->Stop();
  text->Run();  // stopped and started within one second: still one step a second
  Seconds(1);
  EXPECT_EQ(text->timeValue, 61);
  text->Stop();
  Seconds(3);
  EXPECT_EQ(text->timeValue, 62);  // the step pending when it stopped, and no other
  // 3725 seconds is 1 hour, 2 minutes and 5 seconds; with the hour hidden, only 02:05 remains.
  text->SetTime(3725);
  EXPECT_EQ(LabelOf(text), "02:05") << "minutes and seconds";
  text->showHour = true;
  // Adding nothing redraws the label, which is how the changed flag reaches the text.
  text->AddTime(0);
  EXPECT_EQ(LabelOf(text), "01:02:05");
  text->showSecond = false;
  // 3785 seconds is 01:03:05, and the seconds are now hidden.
  text->AddTime(60);
  EXPECT_EQ(LabelOf(text), "01:03");
}

TEST_F(CountdownTest, ClockTextCountsDownToTheActionsNextUseAndCompletes) {
  auto* countdown = MakeClock("gift", 3600, "Ready!");
  int completed = 0;
  countdown->onClockComplete = [&] { ++completed; };
  // The last use was 3597 seconds ago and the wait is 3600, so 3 seconds remain.
  CUtils::SetActionTime("gift", now - 3600 + 3);
  countdown->ShowClockText();
  EXPECT_EQ(LabelOf(countdown), "00:00:03");
  Seconds(1);
  EXPECT_EQ(LabelOf(countdown), "00:00:02");
  Seconds(2);
  EXPECT_EQ(LabelOf(countdown), "Ready!");
  EXPECT_EQ(completed, 1);

  countdown->remainingTime = 3725;
  EXPECT_EQ(countdown->Text(), "01:02:05");
  // A use 100 seconds ago leaves 3500 seconds, which is 58 minutes and 20 seconds.
  CUtils::SetActionTime("gift", now - 100);
  countdown->UpdateTimeClockText();
  EXPECT_EQ(LabelOf(countdown), "00:58:20");
}

TEST_F(CountdownTest, ClockTextOfAnActionNeverDoneFollowsAvailableFirstTime) {
  auto* open = MakeClock("wheel", 60, "Spin");
  open->ShowClockText();
  EXPECT_EQ(LabelOf(open), "Spin");

  auto* closed = MakeClock("chest", 60);
  closed->availableFirstTime = false;
  closed->ShowClockText();  // starts the wait now
  EXPECT_EQ(LabelOf(closed), "00:01:00");
}

TEST_F(CountdownTest, RepeatingActionComesInTimeTheFirstTimeThenOncePerPeriod) {
  int reached = 0;
  // Each call makes a new object, starts it and destroys it, so whatever is remembered between
  // calls must live outside the component. Counted from the first start, the action is reached at
  // 10 seconds, not at 109, and again at 110.
  auto start = [&] {
    GameObject* object = engine.CreateObject("Repeating");
    auto* action = object->AddComponent<RepeatingAction>();
    action->actionName = "daily_tip";
    action->repeatRateSeconds = 100;
    action->inTimeSeconds = 10;
    action->onActionReached.Subscribe([&] { ++reached; });
    engine.Step(kFrame);  // its start
    engine.Destroy(object);
  };
  start();
  EXPECT_EQ(reached, 0) << "the first comes ten seconds after the first start";
  now += 10;
  start();
  EXPECT_EQ(reached, 1);
  now += 99;
  start();
  EXPECT_EQ(reached, 1);
  now += 1;
  start();
  EXPECT_EQ(reached, 2);
}

}  // namespace
}  // namespace Lumora
