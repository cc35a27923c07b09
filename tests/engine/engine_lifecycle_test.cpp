/*
 * Checks the order and timing in which the engine calls component hooks, and what it puts off
 * until later in a frame. Recorders write each hook into a log that the test compares after a
 * Step; clearing the log between steps isolates one frame. Creation and activation act at once,
 * while destruction and scene loads wait for the Step. The remaining tests cover game time during
 * a pause, lookup, transforms and parenting, including changes made while objects are being
 * enabled or destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace Lumora {
namespace {

constexpr float kFrame = 1.f / 60.f;

// Records every hook it receives, with its own name.
class Recorder : public Component {
 public:
  // The log is held by reference and is still written to while the engine tears down, so it has to
  // be declared before the engine.
  Recorder(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}

 protected:
  void Awake() override { log_.push_back(name_ + ":awake"); }
  void OnEnable() override { log_.push_back(name_ + ":enable"); }
  void Start() override { log_.push_back(name_ + ":start"); }
  void Update() override { log_.push_back(name_ + ":update"); }
  void OnDisable() override { log_.push_back(name_ + ":disable"); }
  void OnDestroy() override { log_.push_back(name_ + ":destroy"); }
  void OnApplicationPause(bool paused) override { log_.push_back(name_ + (paused ? ":pause" : ":resume")); }

 private:
  std::vector<std::string>& log_;
  std::string name_;
};

TEST(EngineLifecycle, CreatedThenStartedThenUpdatedInCreationOrder) {
  std::vector<std::string> log;  // outlives the engine, which reports its teardown
  Engine engine;
  engine.CreateObject("a")->AddComponent<Recorder>(log, "a");
  engine.CreateObject("b")->AddComponent<Recorder>(log, "b");
  // Awake and OnEnable run inside AddComponent, before any step; Start waits for the first frame.
  EXPECT_EQ(log, (std::vector<std::string>{"a:awake", "a:enable", "b:awake", "b:enable"}));
  log.clear();
  engine.Step(kFrame);
  // Each component starts right before its own first update, so b starts only after a has updated.
  EXPECT_EQ(log, (std::vector<std::string>{"a:start", "a:update", "b:start", "b:update"}));
  log.clear();
  engine.Step(kFrame);
  EXPECT_EQ(log, (std::vector<std::string>{"a:update", "b:update"}));
}

TEST(EngineLifecycle, DestroyWaitsForTheEndOfTheFrame) {
  std::vector<std::string> log;  // outlives the engine, which reports its teardown
  Engine engine;
  GameObject* parent = engine.CreateObject("parent");
  GameObject* child = engine.CreateObject("child", parent);
  child->AddComponent<Recorder>(log, "child");
  engine.Step(kFrame);
  log.clear();
  Recorder* recorder = child->GetComponent<Recorder>();
  ASSERT_TRUE(recorder->IsActiveAndEnabled());
  // Destroying the parent only marks it and takes the child along. Both still count as objects
  // until the next step removes them.
  engine.Destroy(parent);
  EXPECT_EQ(engine.ObjectCount(), 2u);  // still there until the frame ends
  EXPECT_TRUE(log.empty());
  // Gone for the game at once: no more updates, though the hooks of its going still come.
  EXPECT_FALSE(recorder->IsActiveAndEnabled());
  engine.Step(kFrame);
  // Disable comes before destroy, and there is no update in between even though a whole frame ran.
  EXPECT_EQ(log, (std::vector<std::string>{"child:disable", "child:destroy"}));
  EXPECT_EQ(engine.Find("child"), nullptr);
  EXPECT_EQ(engine.ObjectCount(), 0u);
}

TEST(EngineLifecycle, DeactivationStopsUpdatesAndReactivationResumesThem) {
  std::vector<std::string> log;  // outlives the engine, which reports its teardown
  Engine engine;
  GameObject* parent = engine.CreateObject("parent");
  engine.CreateObject("child", parent)->AddComponent<Recorder>(log, "c");
  engine.Step(kFrame);
  log.clear();
  // The recorder sits on the child, so this also shows that switching off a parent reaches the
  // components below it.
  parent->SetActive(false);
  engine.Step(kFrame);
  EXPECT_EQ(log, (std::vector<std::string>{"c:disable"}));
  log.clear();
  parent->SetActive(true);
  engine.Step(kFrame);
  // Start is not repeated: a component starts once, however often it is enabled again.
  EXPECT_EQ(log, (std::vector<std::string>{"c:enable", "c:update"}));
}

TEST(EngineLifecycle, PauseAndResumeReachActiveComponents) {
  std::vector<std::string> log;  // outlives the engine, which reports its teardown
  Engine engine;
  engine.CreateObject("a")->AddComponent<Recorder>(log, "a");
  engine.Step(kFrame);
  log.clear();
  // Both events fall in one frame. Each is still passed on, in order, and the app counts as
  // running again by the time of the update.
  engine.input().Push(AppPaused{});
  engine.input().Push(AppResumed{});
  engine.Step(kFrame);
  EXPECT_EQ(log, (std::vector<std::string>{"a:pause", "a:resume", "a:update"}));
}

// Counts game time through a delayed task and a sequence, as the level timer would.
class GameTimeWatcher : public Component {
 public:
  int taskRuns = 0;
  int sequenceSteps = 0;
  int quits = 0;

 protected:
  void Start() override {
    ScheduleTask(1.f, [this] { ++taskRuns; });
    StartCoroutine(Ticks());
  }
  void OnApplicationQuit() override { ++quits; }

 private:
  // The loop has no end of its own; each pass gives up control for half a second of game time. The
  // count rises after the wait, so it is still 0 at the start.
  Coroutine Ticks() {
    for (;;) {
      co_await WaitSeconds{0.5f};
      ++sequenceSteps;
    }
  }
};

TEST(EngineLifecycle, GameTimeStandsStillWhileTheAppIsPaused) {
  std::vector<std::string> log;
  Engine engine;
  engine.CreateObject("a")->AddComponent<Recorder>(log, "a");
  auto* watcher = engine.CreateObject("w")->AddComponent<GameTimeWatcher>();
  // This step runs Start, so the task and the sequence begin waiting before the pause arrives.
  engine.Step(kFrame);
  const double before = engine.clock().time();
  engine.input().Push(AppPaused{});
  // The pause takes effect in the first of these steps, so not even one frame of game time slips
  // through.
  for (int i = 0; i < 180; ++i) engine.Step(kFrame);  // three seconds in the background
  EXPECT_TRUE(engine.paused());
  EXPECT_DOUBLE_EQ(engine.clock().time(), before);
  EXPECT_EQ(engine.clock().deltaTime(), 0.f);
  EXPECT_EQ(watcher->taskRuns, 0);
  EXPECT_EQ(watcher->sequenceSteps, 0);
  EXPECT_NEAR(engine.clock().unscaledTime() - before, 3.0, 1e-3);  // real time went on
  engine.input().Push(AppResumed{});
  // One second of game time completes the 1 s task once and the 0.5 s wait twice. Had the three
  // paused seconds counted, both totals would be higher.
  for (int i = 0; i < 60; ++i) engine.Step(kFrame);
  EXPECT_NEAR(engine.clock().time() - before, 1.0, 1e-4);
  EXPECT_EQ(watcher->taskRuns, 1);
  EXPECT_EQ(watcher->sequenceSteps, 2);
  // The 180 paused frames must not repeat the hook; it marks the change, not the state.
  EXPECT_EQ(std::count(log.begin(), log.end(), "a:pause"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "a:resume"), 1);
}

TEST(EngineLifecycle, QuitIsHeardOnceHoweverOftenItIsAsked) {
  Engine engine;
  auto* watcher = engine.CreateObject("w")->AddComponent<GameTimeWatcher>();
  engine.Step(kFrame);
  engine.input().Push(QuitRequested{});
  engine.Step(kFrame);
  // The second request comes by direct call instead of through the input queue, and must not raise
  // the hook again.
  engine.RequestQuit();
  EXPECT_TRUE(engine.quitRequested());
  EXPECT_EQ(watcher->quits, 1);
}

TEST(EngineLifecycle, SceneLoadKeepsObjectsMarkedToSurvive) {
  Engine engine;
  GameObject* kept = engine.CreateObject("kept");
  engine.DontDestroyOnLoad(kept);
  engine.CreateObject("old");
  engine.LoadScene("Next", [](Engine& e) { e.CreateObject("new"); });
  // LoadScene only records the request. The old scene stays whole until the next step, so code
  // that asks for a load can finish its work on live objects.
  EXPECT_NE(engine.Find("old"), nullptr);
  engine.Step(kFrame);
  EXPECT_EQ(engine.Find("old"), nullptr);
  EXPECT_EQ(engine.Find("kept"), kept);
  EXPECT_NE(engine.Find("new"), nullptr);
  EXPECT_EQ(engine.sceneName(), "Next");
}

TEST(EngineLifecycle, KeptObjectsHearWhenTheNextSceneHasFinishedLoading) {
  std::vector<std::string> log;
  Engine engine;
  GameObject* kept = engine.CreateObject("overlay");
  engine.DontDestroyOnLoad(kept);
  // The listener looks for the new object itself, which proves that the scene's builder has
  // finished before the event is raised.
  engine.onSceneLoaded.Subscribe([&](std::string_view scene) {
    log.push_back(std::string("loaded:") + std::string(scene));
    log.push_back(engine.Find("new") ? "new exists" : "new missing");
  });
  engine.LoadScene("Next", [&](Engine& e) { e.CreateObject("new")->AddComponent<Recorder>(log, "new"); });
  engine.Step(kFrame);
  // There is no start or update yet: objects built by the load get their first frame in the
  // following step.
  EXPECT_EQ(log, (std::vector<std::string>{"new:awake", "new:enable", "loaded:Next", "new exists"}));
  log.clear();
  engine.Step(kFrame);
  EXPECT_EQ(log, (std::vector<std::string>{"new:start", "new:update"}));  // raised once per load
}

TEST(EngineLifecycle, LookupByTagAndFirstComponentOfAType) {
  std::vector<std::string> log;  // outlives the engine, which reports its teardown
  Engine engine;
  GameObject* balance = engine.CreateObject("balance");
  balance->tag = "RubyBalance";
  Recorder* first = engine.CreateObject("x")->AddComponent<Recorder>(log, "x");
  engine.CreateObject("y")->AddComponent<Recorder>(log, "y");
  EXPECT_EQ(engine.FindWithTag("RubyBalance"), balance);
  // Both recorders match, and the one created first is returned.
  EXPECT_EQ(engine.FindFirst<Recorder>(), first);
  balance->SetActive(false);
  // Lookup by tag passes over inactive objects, though the object still exists.
  EXPECT_EQ(engine.FindWithTag("RubyBalance"), nullptr);
}

TEST(EngineTransform, WorldPositionsGoThroughParentsScaleAndRotation) {
  Engine engine;
  GameObject* parent = engine.CreateObject("parent");
  parent->localPosition = {1, 2, 0};
  parent->localScale = {2, 2, 1};
  parent->localRotation = 90;
  GameObject* child = engine.CreateObject("child", parent);
  child->localPosition = {1, 0, 5};
  // Scale comes first, then rotation, then the parent's position: (1, 0) becomes (2, 0), turns 90
  // degrees to (0, 2) and moves by (1, 2) to (1, 4). Depth is 5 times 1 plus 0.
  const Vec3 world = child->WorldPosition();
  EXPECT_NEAR(world.x, 1, 1e-5);
  EXPECT_NEAR(world.y, 4, 1e-5);
  EXPECT_NEAR(world.z, 5, 1e-5);
  // Without a parent the local position is the world position, so keeping the place means storing
  // the computed 1 and 4.
  child->SetParent(nullptr, /*keepWorldPosition=*/true);
  EXPECT_NEAR(child->localPosition.x, 1, 1e-5);
  EXPECT_NEAR(child->localPosition.y, 4, 1e-5);
}

}  // namespace
}  // namespace Lumora

namespace Lumora {
namespace {
TEST(EngineLifecycle, TearingDownTheEngineDestroysEveryComponent) {
  // Declared outside the inner block because the entries of interest are written when the engine
  // is destroyed at its closing brace.
  std::vector<std::string> log;
  {
    Engine engine;
    GameObject* parent = engine.CreateObject("p");
    engine.CreateObject("c", parent)->AddComponent<Recorder>(log, "c");
    engine.Step(kFrame);
    log.clear();
  }
  EXPECT_EQ(log, (std::vector<std::string>{"c:disable", "c:destroy"}));
}
}  // namespace
}  // namespace Lumora

namespace Lumora {
namespace {

// On its first enable, adds a recorder beside itself and a child with another one.
class Spawner : public Component {
 public:
  explicit Spawner(std::vector<std::string>& log) : log_(log) {}

 protected:
  void OnEnable() override {
    // The hook comes with every activation, so the flag limits the spawning to the first. It is
    // set before anything is added.
    if (spawned_) return;
    spawned_ = true;
    // This adds to the object's component list while the engine is still going through that list
    // to enable it.
    gameObject().AddComponent<Recorder>(log_, "beside");
    engine().CreateObject("spawned", &gameObject())->AddComponent<Recorder>(log_, "child");
  }

 private:
  std::vector<std::string>& log_;
  bool spawned_ = false;
};

TEST(EngineLifecycle, ComponentsAddedFromAnEnableHookHearTheirHooksOnce) {
  std::vector<std::string> log;
  Engine engine;
  GameObject* object = engine.CreateObject("spawner");
  // Switched off first, so that the spawner's enable hook waits for SetActive(true) and runs with
  // all the other components in place.
  object->SetActive(false);
  object->AddComponent<Spawner>(log);
  for (int i = 0; i < 8; ++i)
    object->AddComponent<Recorder>(log, "r" + std::to_string(i));  // a full list, so growing it moves it
  log.clear();
  object->SetActive(true);
  const auto heard = [&](const std::string& entry) { return std::count(log.begin(), log.end(), entry); };
  // The new recorder could be enabled both by being added and by the walk already under way; a
  // count of 1 rules out a double call as well as a missed one.
  EXPECT_EQ(heard("beside:awake"), 1);
  EXPECT_EQ(heard("beside:enable"), 1);
  EXPECT_EQ(heard("child:enable"), 1);
  // r7 was the last in the list before the spawner ran, so this shows the walk still reached the
  // end.
  EXPECT_EQ(heard("r7:enable"), 1);
}

TEST(EngineHierarchy, AnObjectCannotBecomeItsOwnAncestor) {
  Engine engine;
  GameObject* parent = engine.CreateObject("parent");
  GameObject* child = engine.CreateObject("child", parent);
  // Both calls are ignored and leave the hierarchy as it was. A cycle would leave any walk up
  // through the parents without an end.
  parent->SetParent(child);
  parent->SetParent(parent);
  EXPECT_EQ(parent->parent(), nullptr);
  EXPECT_EQ(child->parent(), parent);
}

// Destroys its object and, in its destroy hook, builds something under its parent.
class BuildsOnDestroy : public Component {
 protected:
  // This runs while the parent is itself being destroyed, so the new object arrives after the
  // teardown has begun.
  void OnDestroy() override { engine().CreateObject("late", gameObject().parent()); }
};

TEST(EngineHierarchy, AChildGivenToADyingParentGoesWithIt) {
  std::vector<std::string> log;
  Engine engine;
  GameObject* parent = engine.CreateObject("parent");
  engine.CreateObject("builder", parent)->AddComponent<BuildsOnDestroy>();
  engine.Step(kFrame);
  engine.Destroy(parent);
  GameObject* adopted = engine.CreateObject("adopted");
  adopted->AddComponent<Recorder>(log, "adopted");
  // The parent is already marked but not yet removed. An object that was alive on its own now
  // shares its fate, as does the one created under it next.
  adopted->SetParent(parent);
  engine.CreateObject("born", parent)->AddComponent<Recorder>(log, "born");
  engine.Step(kFrame);
  // The zero also covers the object that the builder's destroy hook creates during this step.
  EXPECT_EQ(engine.ObjectCount(), 0u);  // nothing left pointing at the dead parent
  EXPECT_NE(std::find(log.begin(), log.end(), "adopted:destroy"), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "born:destroy"), log.end());
}

}  // namespace
}  // namespace Lumora
