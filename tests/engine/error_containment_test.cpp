// A failure in one piece of game code is logged and stays there: the frame, the other
// components and later frames go on.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/debugger.h"
#include "engine/engine.h"
#include "engine/tween.h"

namespace Lumora {
namespace {

constexpr float kFrame = 1.f / 60.f;

class Counter : public Component {
 public:
  int updates = 0;

 protected:
  void Update() override { ++updates; }
};

// Throws from the hook it is told to.
class Thrower : public Component {
 public:
  explicit Thrower(std::string hook) : hook_(std::move(hook)) {}

 protected:
  void Awake() override { Fail("Awake"); }
  void OnEnable() override { Fail("OnEnable"); }
  void Start() override { Fail("Start"); }
  void Update() override { Fail("Update"); }
  void OnDisable() override { Fail("OnDisable"); }
  void OnDestroy() override { Fail("OnDestroy"); }
  void OnApplicationPause(bool) override { Fail("OnApplicationPause"); }
  void OnApplicationQuit() override { Fail("OnApplicationQuit"); }

 private:
  void Fail(const char* hook) {
    if (hook_ == hook) throw std::runtime_error(std::string("broken ") + hook);
  }
  std::string hook_;
};

struct ContainmentFixture : ::testing::Test {
  std::vector<std::string> logged;
  Engine engine;
  Counter* bystander = nullptr;
  ContainmentFixture() {
    Debugger::SetCapture([this](const std::string& line) { logged.push_back(line); });
    bystander = engine.CreateObject("bystander")->AddComponent<Counter>();
  }
  ~ContainmentFixture() override { Debugger::SetCapture({}); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kFrame);
  }
  bool Logged(const std::string& part) const {
    for (const std::string& line : logged)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
};

class HookContainment : public ContainmentFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(HookContainment, AThrowingHookIsLoggedAndTheGameGoesOn) {
  const std::string hook = GetParam();
  GameObject* object = engine.CreateObject("faulty");
  object->AddComponent<Thrower>(hook);
  Frames(2);
  engine.input().Push(AppPaused{});
  engine.input().Push(AppResumed{});
  Frames(1);
  object->SetActive(false);
  object->SetActive(true);
  engine.Destroy(object);
  Frames(1);
  engine.RequestQuit();
  Frames(1);
  EXPECT_EQ(bystander->updates, 5);
  EXPECT_TRUE(Logged(hook + " of 'faulty' failed: broken " + hook)) << hook;
}

INSTANTIATE_TEST_SUITE_P(EveryHook, HookContainment,
                         ::testing::Values("Awake", "OnEnable", "Start", "Update", "OnDisable", "OnDestroy",
                                           "OnApplicationPause"));

TEST_F(ContainmentFixture, AThrowingQuitHookStillLetsTheOthersHearIt) {
  engine.CreateObject("faulty")->AddComponent<Thrower>("OnApplicationQuit");
  Frames(1);
  engine.RequestQuit();
  EXPECT_TRUE(Logged("OnApplicationQuit of 'faulty' failed: broken OnApplicationQuit"));
  Frames(1);
  EXPECT_EQ(bystander->updates, 2);
}

TEST_F(ContainmentFixture, AThrowingTaskIsDroppedAndTheNextTaskStillRuns) {
  int later = 0;
  Component* host = bystander;
  host->ScheduleTask(0.f, [] { throw std::runtime_error("bad task"); });
  host->ScheduleTask(0.f, [&] { ++later; });
  Frames(3);
  EXPECT_EQ(later, 1);
  EXPECT_EQ(bystander->updates, 3);
  EXPECT_TRUE(Logged("delayed task of 'bystander' failed: bad task"));
}

Coroutine FailsAfterAFrame(int& steps) {
  ++steps;
  co_await NextFrame{};
  ++steps;
  throw std::runtime_error("bad sequence");
}

TEST_F(ContainmentFixture, AThrowingCoroutineEndsThereInsteadOfTerminating) {
  int steps = 0;
  bystander->StartCoroutine(FailsAfterAFrame(steps));
  Frames(4);
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(bystander->PendingWorkCount(), 0u);
  EXPECT_EQ(bystander->updates, 4);
  EXPECT_TRUE(Logged("coroutine failed: bad sequence"));
}

TEST_F(ContainmentFixture, ThrowingTweenCallbacksEndOnlyTheirTween) {
  GameObject* target = engine.CreateObject("target");
  int steps = 0;
  Tweens::Value(*target, 0, 1, 0.5f, [&](float) {
    if (++steps == 2) throw std::runtime_error("bad step");
  });
  Tweens::MoveLocal(*target, {1, 0, 0}, 0.1f).OnComplete([] { throw std::runtime_error("bad completion"); });
  Frames(40);
  EXPECT_EQ(steps, 2);  // no further steps after the failing one
  EXPECT_EQ(target->localPosition, (Vec3{1, 0, 0}));
  EXPECT_FALSE(Tweens::IsTweening(*target));
  EXPECT_EQ(bystander->updates, 40);
  EXPECT_TRUE(Logged("tween step failed: bad step"));
  EXPECT_TRUE(Logged("tween completion failed: bad completion"));
}

TEST_F(ContainmentFixture, AThrowingListenerLeavesTheOthersListening) {
  Action<int> changed;
  std::vector<int> heard;
  changed.Subscribe([](int) { throw std::runtime_error("bad listener"); });
  changed.Subscribe([&](int v) { heard.push_back(v); });
  changed.Raise(7);
  EXPECT_EQ(heard, std::vector<int>{7});
  EXPECT_TRUE(Logged("event listener failed: bad listener"));
}

TEST_F(ContainmentFixture, AThrowingSceneBuildIsLoggedAndTheEngineRunsOn) {
  engine.LoadScene("Broken", [](Engine& e) {
    e.CreateObject("half-built");
    throw std::runtime_error("bad scene");
  });
  Frames(2);
  EXPECT_EQ(engine.sceneName(), "Broken");
  EXPECT_TRUE(Logged("building scene of 'Broken' failed: bad scene"));
}

}  // namespace
}  // namespace Lumora
