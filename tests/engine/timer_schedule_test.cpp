#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/timer.h"

namespace Lumora {
namespace {

constexpr float kFrame = 1.f / 60.f;
class Host : public Component {};

struct TimerFixture : ::testing::Test {
  Engine engine;
  GameObject* object = engine.CreateObject("host");
  Host* host = object->AddComponent<Host>();
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kFrame);
  }
};

TEST_F(TimerFixture, FiresOnceAfterTheDelayInGameTimeAndNotBefore) {
  int runs = 0;
  Timer::Schedule(host, 0.5f, [&] { ++runs; });
  EXPECT_EQ(Timer::behaviour, host);
  Frames(29);
  EXPECT_EQ(runs, 0);
  Frames(1);  // 30 frames of 1/60 s
  EXPECT_EQ(runs, 1);
  Frames(60);
  EXPECT_EQ(runs, 1);
}

TEST_F(TimerFixture, CountsScaledGameTime) {
  int runs = 0;
  engine.clock().timeScale = 0.5f;
  Timer::Schedule(host, 0.5f, [&] { ++runs; });
  Frames(59);
  EXPECT_EQ(runs, 0);
  Frames(1);
  EXPECT_EQ(runs, 1);
}

TEST_F(TimerFixture, ZeroDelayRunsOnTheNextFrame) {
  int runs = 0;
  Timer::Schedule(host, 0, [&] { ++runs; });
  EXPECT_EQ(runs, 0);
  Frames(1);
  EXPECT_EQ(runs, 1);
}

TEST_F(TimerFixture, NeverFiresWhenTheHostIsDestroyedOrDeactivatedFirst) {
  int runs = 0;
  Timer::Schedule(host, 0.2f, [&] { ++runs; });
  engine.Destroy(object);
  Frames(30);
  EXPECT_EQ(runs, 0);

  GameObject* other = engine.CreateObject("other");
  Host* second = other->AddComponent<Host>();
  Timer::Schedule(second, 0.2f, [&] { ++runs; });
  other->SetActive(false);
  other->SetActive(true);  // coming back does not revive the task
  Frames(30);
  EXPECT_EQ(runs, 0);
}

TEST_F(TimerFixture, TasksOnOneHostAreIndependent) {
  std::vector<int> order;
  Timer::Schedule(host, 0.3f, [&] { order.push_back(2); });
  Timer::Schedule(host, 0.1f, [&] {
    order.push_back(1);
    Timer::Schedule(host, 0.1f, [&] { order.push_back(3); });  // scheduled from inside a task
  });
  Frames(12);
  EXPECT_EQ(order, (std::vector<int>{1, 3}));
  Frames(6);
  EXPECT_EQ(order, (std::vector<int>{1, 3, 2}));
}

Coroutine CountSteps(int* steps, bool* finished) {
  ++*steps;
  co_await WaitSeconds{0.1f};
  ++*steps;
  co_await NextFrame{};
  ++*steps;
  co_await WaitUntil{[steps] { return *steps >= 3; }};
  *finished = true;
}

TEST_F(TimerFixture, CoroutineWaitsSecondsThenAFrameThenACondition) {
  int steps = 0;
  bool finished = false;
  host->StartCoroutine(CountSteps(&steps, &finished));
  EXPECT_EQ(steps, 1);  // runs at once up to its first wait
  Frames(5);
  EXPECT_EQ(steps, 1);
  Frames(1);  // 0.1 s
  EXPECT_EQ(steps, 2);
  Frames(1);
  EXPECT_EQ(steps, 3);
  EXPECT_TRUE(finished);  // the condition already held
  EXPECT_EQ(host->PendingWorkCount(), 0u);
}

TEST_F(TimerFixture, DestroyingTheHostCancelsItsCoroutine) {
  int steps = 0;
  bool finished = false;
  host->StartCoroutine(CountSteps(&steps, &finished));
  engine.Destroy(object);
  Frames(20);
  EXPECT_EQ(steps, 1);
  EXPECT_FALSE(finished);
}

}  // namespace
}  // namespace Lumora

namespace Lumora {
namespace {

TEST_F(TimerFixture, TheLastHostIsForgottenWhenItIsDestroyed) {
  Timer::Schedule(host, 1.f, [] {});
  engine.Destroy(object);
  Frames(1);
  EXPECT_EQ(Timer::behaviour, nullptr);
}

Coroutine DeactivateOwnHostThenCount(GameObject* object, int* steps) {
  object->SetActive(false);
  co_await NextFrame{};
  ++*steps;
}

TEST_F(TimerFixture, ACoroutineThatDeactivatesItsHostInItsFirstStepIsCancelled) {
  int steps = 0;
  host->StartCoroutine(DeactivateOwnHostThenCount(object, &steps));
  object->SetActive(true);
  Frames(5);
  EXPECT_EQ(steps, 0);
  EXPECT_EQ(host->PendingWorkCount(), 0u);
}

Coroutine CountFrames(int* steps) {
  for (;;) {
    ++*steps;
    co_await NextFrame{};
  }
}

// Work handed to a host that cannot run it would otherwise wake up after a reactivation.
TEST_F(TimerFixture, WorkGivenToAnInactiveOrDyingHostNeverRuns) {
  struct Case {
    const char* name;
    void (*disable)(Engine&, GameObject*);
  };
  const Case cases[] = {
      {"inactive", [](Engine&, GameObject* o) { o->SetActive(false); }},
      {"being destroyed", [](Engine& e, GameObject* o) { e.Destroy(o); }},
  };
  for (const Case& c : cases) {
    GameObject* other = engine.CreateObject(c.name);
    Host* second = other->AddComponent<Host>();
    c.disable(engine, other);
    int runs = 0, steps = 0;
    Timer::Schedule(second, 0.1f, [&] { ++runs; });
    second->StartCoroutine(CountFrames(&steps));
    EXPECT_EQ(steps, 0) << c.name;
    EXPECT_EQ(Timer::behaviour, second) << c.name;  // remembered all the same
    if (!other->IsDestroyed()) other->SetActive(true);
    Frames(20);
    EXPECT_EQ(runs, 0) << c.name;
    EXPECT_EQ(steps, 0) << c.name;
  }
}

}  // namespace
}  // namespace Lumora

namespace Lumora {
namespace {

Coroutine WaitBoth(bool* gameDone, bool* realDone) {
  co_await WaitRealSeconds{0.5f};
  *realDone = true;
  co_await WaitSeconds{0.5f};
  *gameDone = true;
}

TEST_F(TimerFixture, ARealTimeWaitRunsOnWhileGameTimeIsStopped) {
  bool real = false, game = false;
  engine.clock().timeScale = 0;  // a dialog has frozen the game
  host->StartCoroutine(WaitBoth(&game, &real));
  Frames(29);
  EXPECT_FALSE(real);
  Frames(1);  // half a second of real time
  EXPECT_TRUE(real);
  Frames(120);
  EXPECT_FALSE(game);  // game time has not moved
  engine.clock().timeScale = 1;
  Frames(30);
  EXPECT_TRUE(game);
}

}  // namespace
}  // namespace Lumora
