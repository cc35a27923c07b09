/*
 * Drives the tween system through a real Engine and checks where tweened values end up and when
 * callbacks run. Each test gets a fresh fixture with one object, starts a tween through a Tweens
 * call whose result takes chained options such as OnComplete, then steps the engine and reads the
 * object or what the callbacks recorded. The tests pass time only by stepping one sixtieth of a
 * second at a time, so a duration in seconds times 60 gives the frame on which a tween should end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/engine.h"
#include "engine/tween.h"
#include "engine/widgets.h"

namespace Lumora {
namespace {

constexpr float kFrame = 1.f / 60.f;

struct TweenFixture : ::testing::Test {
  Engine engine;
  // Initialised from engine, so it must stay declared after it: members are set up in declaration
  // order.
  GameObject* object = engine.CreateObject("target");
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kFrame);
  }
};

TEST_F(TweenFixture, LandsExactlyOnItsTargetAndCompletesOnce) {
  int completions = 0;
  const Vec3 to{1.1f, -2.3f, 0.7f};
  Tweens::MoveLocal(*object, to, 0.2f).OnComplete([&] { ++completions; });
  // 0.2 s is 12 frames, so the first six stop halfway and the next six reach the end.
  Frames(6);
  EXPECT_NE(object->localPosition, to);
  EXPECT_EQ(completions, 0);
  Frames(6);
  EXPECT_EQ(object->localPosition, to);  // exact, not approximately
  EXPECT_EQ(completions, 1);
  // Steps on well past the end to show that a finished tween does not call back a second time.
  Frames(30);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(Tweens::IsTweening(*object));
}

TEST_F(TweenFixture, CancelStopsWhereItStandsWithoutCallingBack) {
  int completions = 0;
  Tweens::Scale(*object, {3, 3, 3}, 1.f).OnComplete([&] { ++completions; });
  Frames(10);
  const Vec3 midway = object->localScale;
  Tweens::Cancel(*object);
  // Two seconds, longer than the whole 1 s tween, so one that was still alive would have changed
  // the scale and completed.
  Frames(120);
  EXPECT_EQ(object->localScale, midway);
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenFixture, TargetDestroyedMidwayDropsTheTweenSilently) {
  int completions = 0;
  Tweens::Move(*object, {5, 5, 0}, 0.5f).OnComplete([&] { ++completions; });
  Frames(5);
  engine.Destroy(object);
  Frames(60);
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenFixture, PathPassesThroughTheMiddlePointAndEndsAtTheTarget) {
  const Vec3 from{0, 0, 0}, via{1, 1, 0}, to{2, 0, 0};
  float highest = -1;
  Tweens::MovePath(*object, from, via, to, 1.f).SetEase(Ease::Linear);
  // With linear ease, step 30 of 60 falls at half the duration. A highest sample within 1e-3 of
  // via's y shows that the curve reaches the point and does not merely bend towards it.
  for (int i = 0; i < 60; ++i) {
    engine.Step(kFrame);
    highest = std::max(highest, object->WorldPosition().y);
  }
  EXPECT_NEAR(highest, 1.f, 1e-3);
  EXPECT_EQ(object->WorldPosition(), to);
}

TEST_F(TweenFixture, ValueFadeAndIgnoreTimeScale) {
  std::vector<float> values;
  auto* group = object->AddComponent<CanvasGroup>();
  engine.clock().timeScale = 0;  // game time stands still
  Tweens::Value(*object, 1, 0, 0.4f, [&](float v) { values.push_back(v); }).SetIgnoreTimeScale();
  Tweens::Fade(*object, 0, 0.4f);
  Frames(24);
  // Asserted, not expected, because back() on an empty vector is undefined.
  ASSERT_FALSE(values.empty());
  EXPECT_EQ(values.back(), 0.f);
  EXPECT_EQ(group->alpha, 1.f);  // the scaled fade did not move
  engine.clock().timeScale = 1;
  Frames(24);
  EXPECT_EQ(group->alpha, 0.f);
}

TEST_F(TweenFixture, SpeedBasedMoveTakesDistanceOverSpeed) {
  int completions = 0;
  Tweens::MoveLocalAtSpeed(*object, {3, 0, 0}, 30.f).OnComplete([&] { ++completions; });  // 0.1 s
  // 3 units at 30 per second take six frames: unfinished after five, finished on the sixth.
  Frames(5);
  EXPECT_EQ(completions, 0);
  Frames(1);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenFixture, CompletionMayStartTheNextTweenOnTheSameTarget) {
  Tweens::Scale(*object, {1.3f, 1.3f, 1}, 0.15f).OnComplete([this] { Tweens::Scale(*object, {1, 1, 1}, 0.15f); });
  // 0.15 s is nine frames. The callback starts the second tween during frame 9, and frames 10 to
  // 18 then run it to its end.
  Frames(9);
  EXPECT_EQ(object->localScale, (Vec3{1.3f, 1.3f, 1}));
  Frames(9);
  EXPECT_EQ(object->localScale, (Vec3{1, 1, 1}));
}

}  // namespace
}  // namespace Lumora

namespace Lumora {
namespace {

// A tween started by a completion callback waits for the next frame whether its target
// comes before or after the finishing tween's in the engine's list.
TEST_F(TweenFixture, ATweenStartedDuringTheTweenPassWaitsForTheNextFrame) {
  for (bool laterHost : {true, false}) {
    GameObject* other = engine.CreateObject("other");
    Tweens::Rotate(*object, 90, 10.f);  // lists `object` first, `other` behind it
    Tweens::Rotate(*other, 90, 10.f);
    GameObject* finisher = laterHost ? object : other;
    GameObject* target = laterHost ? other : object;
    std::vector<float> values;
    // A zero duration ends on the first step, so the callback adds its tween while the engine is
    // still going through the list.
    Tweens::Scale(*finisher, {2, 2, 2}, 0.f).OnComplete([&values, target] {
      Tweens::Value(*target, 0, 1, 1.f, [&values](float v) { values.push_back(v); }).SetEase(Ease::Linear);
    });
    Frames(1);
    EXPECT_TRUE(values.empty()) << (laterHost ? "later host" : "earlier host");
    Frames(1);
    EXPECT_EQ(values.size(), 1u) << (laterHost ? "later host" : "earlier host");
    // The one-second Value tween still refers to values, which dies with this round. Its target is
    // other in the first round and object in the second, so both are cleared.
    Tweens::Cancel(*object);
    engine.Destroy(other);
    Frames(1);
  }
}

TEST_F(TweenFixture, NoCompletionWhenTheStepItselfDestroysTheTarget) {
  int completions = 0;
  // With no duration, the step that destroys the target is also the one that would complete the
  // tween.
  Tweens::Value(*object, 0, 1, 0.f, [this](float) { engine.Destroy(object); }).OnComplete([&] { ++completions; });
  Frames(2);
  EXPECT_EQ(completions, 0);
}

}  // namespace
}  // namespace Lumora

namespace Lumora {
namespace {

TEST_F(TweenFixture, APathAtASpeedTakesItsLengthOverTheSpeedAndHoldsTheSpeed) {
  // A quarter-turn bend: from (0,0) through (3,3) to (6,0), at 30 units per second.
  const Vec3 from{0, 0, 90}, via{3, 3, 90}, to{6, 0, 90};
  object->SetWorldPosition(from);
  bool arrived = false;
  const float seconds =
      Tweens::MovePathAtSpeed(*object, from, via, to, 30).OnComplete([&] { arrived = true; }).duration();
  // The smooth curve is at least as long as the straight way through `via` (8.49) and
  // shorter than the way round its control point (13.4).
  EXPECT_GT(seconds * 30, 8.48f);
  // The straight legs are 2 × sqrt(18) = 8.49. A quadratic curve with via at its midpoint has its
  // control point at (3, 6), so the legs round that are 2 × sqrt(45) = 13.4.
  EXPECT_LT(seconds * 30, 13.4f);
  std::vector<float> steps;
  Vec3 last = from;
  bool passedVia = false;
  // The cap ends the loop if the tween never arrives; 13.4 units at 30 per second need at most 27
  // frames.
  for (int i = 0; i < 60 && !arrived; ++i) {
    Frames(1);
    const Vec3 now = object->WorldPosition();
    steps.push_back(Vec3::Distance(last, now));
    // Samples lie about half a unit apart, so the nearest one can miss via by roughly 0.25.
    passedVia = passedVia || Vec3::Distance(now, via) < 0.3f;
    last = now;
  }
  EXPECT_TRUE(arrived);
  EXPECT_EQ(object->WorldPosition(), to);
  EXPECT_TRUE(passedVia);
  // The small subtraction keeps rounding error from adding a frame when the duration is a whole
  // number of them. The last step may be shorter, so the speed check below leaves it out.
  EXPECT_EQ(static_cast<int>(steps.size()), static_cast<int>(std::ceil(seconds * 60 - 1e-3)));
  // Every whole frame covers half a unit (30 / 60), on the straight parts and the bend alike.
  for (size_t i = 0; i + 1 < steps.size(); ++i) EXPECT_NEAR(steps[i], 0.5f, 0.01f) << "frame " << i;
}

TEST_F(TweenFixture, APathAtASpeedWithNowhereToGoLandsAtOnce) {
  const Vec3 at{1, 2, 0};
  bool arrived = false;
  Tweens::MovePathAtSpeed(*object, at, at, at, 30).OnComplete([&] { arrived = true; });
  Frames(1);
  EXPECT_TRUE(arrived);
  EXPECT_EQ(object->WorldPosition(), at);
}

}  // namespace
}  // namespace Lumora
