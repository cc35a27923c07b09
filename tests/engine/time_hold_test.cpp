// Time held on an object stands still for it and everything under it: updates, tweens, delayed
// tasks and sequences all wait, and each goes on from where it stood once the hold ends, as if
// the held seconds had not passed. Objects beside it run on.
#include <gtest/gtest.h>

#include "engine/coroutine.h"
#include "engine/engine.h"
#include "engine/timer.h"
#include "engine/tween.h"

namespace Lumora {
namespace {

constexpr float kFrame = 1.f / 60.f;

class Ticker : public Component {
 public:
  int updates = 0;
  std::vector<int> sequence;  // the steps of a sequence that waits 0.5 s between steps
  Coroutine Steps() {
    for (int i = 0; i < 3; ++i) {
      sequence.push_back(i);
      co_await WaitSeconds{0.5f};
    }
  }

 protected:
  void Update() override { ++updates; }
};

struct TimeHoldTest : ::testing::Test {
  Engine engine;
  GameObject* parent = engine.CreateObject("held");
  GameObject* child = engine.CreateObject("under it", parent);
  GameObject* beside = engine.CreateObject("beside");
  Ticker* held = child->AddComponent<Ticker>();
  Ticker* free = beside->AddComponent<Ticker>();
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kFrame);
  }
};

TEST_F(TimeHoldTest, EverythingUnderAHeldObjectWaitsAndGoesOnWhereItStood) {
  int taskRuns = 0;
  Timer::Schedule(held, 1.f, [&] { ++taskRuns; });
  held->StartCoroutine(held->Steps());
  Tweens::MoveLocal(*child, {60, 0, 0}, 1.f);
  Frames(30);  // half way through everything
  const Vec3 halfWay = child->localPosition;
  const int updates = held->updates;
  ASSERT_EQ(held->sequence.size(), 2u);

  parent->HoldTime(true);
  EXPECT_TRUE(child->TimeHeldInHierarchy());
  Frames(600);
  EXPECT_EQ(held->updates, updates);
  EXPECT_EQ(child->localPosition.x, halfWay.x);
  EXPECT_EQ(taskRuns, 0);
  EXPECT_EQ(held->sequence.size(), 2u);
  EXPECT_EQ(free->updates, 630) << "objects beside it run on";

  parent->HoldTime(false);
  Frames(29);  // the second half, less a frame
  EXPECT_EQ(taskRuns, 0);
  EXPECT_EQ(held->sequence.size(), 2u);
  EXPECT_LT(child->localPosition.x, 60.f);
  Frames(1);
  EXPECT_EQ(taskRuns, 1);
  EXPECT_EQ(held->sequence.size(), 3u);
  EXPECT_FLOAT_EQ(child->localPosition.x, 60.f);
}

TEST_F(TimeHoldTest, AHeldObjectDestroyedGivesItsHoldBack) {
  parent->HoldTime(true);
  EXPECT_TRUE(engine.AnyTimeHeld());
  engine.Destroy(parent);
  Frames(1);
  EXPECT_FALSE(engine.AnyTimeHeld());
}

}  // namespace
}  // namespace Lumora
