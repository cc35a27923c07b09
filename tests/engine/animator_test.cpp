/*
 * Tests an animator through the poses it hands to its onAnimate hook, the states it reports and
 * the clock it runs on. The fixture builds one object with a small state machine, and each test
 * moves it with triggers, Play or whole frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/animator.h"
#include "engine/engine.h"

namespace Lumora {
namespace {

constexpr float kFrame = 1.f / 60.f;

// An Idle / Show (0.5 s, back to Idle) / Hide (0.25 s) machine that records every pose drawn.
struct AnimatorTest : ::testing::Test {
  // The order of these members matters: the object comes from the engine and the animator from the
  // object.
  Engine engine;
  GameObject* object = engine.CreateObject("dialog");
  Animator* anim = object->AddComponent<Animator>();
  std::vector<std::pair<std::string, float>> poses;

  AnimatorTest() {
    anim->AddState({"Idle", 0, ""});
    anim->AddState({"Show", 0.5f, "Idle"});
    anim->AddState({"Hide", 0.25f, ""});
    anim->AddTransition({"show", "Idle", "Show"});
    anim->AddTransition({"hide", "Idle", "Hide"});
    anim->onAnimate = [this](const std::string& state, float t) { poses.emplace_back(state, t); };
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kFrame);
  }
};

TEST_F(AnimatorTest, AReactivatedObjectStartsAgainFromTheDefaultState) {
  anim->SetTrigger("show");
  Frames(6);  // a tenth of a second into "Show"
  ASSERT_EQ(anim->CurrentState(), "Show");
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_EQ(anim->CurrentState(), "Idle");
  EXPECT_EQ(anim->StateTime(), 0.f);
  // The show trigger leaves only from Idle, so its success confirms the reset.
  EXPECT_TRUE(anim->SetTrigger("show")) << "ready to show again";
}

TEST_F(AnimatorTest, EnteringAStateDrawsItsFirstPoseAtOnce) {
  anim->SetTrigger("show");
  ASSERT_FALSE(poses.empty()) << "no frame may pass in the built pose";
  EXPECT_EQ(poses.back(), (std::pair<std::string, float>{"Show", 0.f}));
  // The 0.5 is a share of the state, 0.125 s into Hide. Read as seconds it would lie past the 0.25
  // s end.
  anim->Play("Hide", 0, 0.5f);
  EXPECT_EQ(poses.back(), (std::pair<std::string, float>{"Hide", 0.5f}));
}

TEST_F(AnimatorTest, UnscaledTimeRunsWhileGameTimeIsStopped) {
  engine.clock().timeScale = 0;
  anim->SetTrigger("show");
  // A full second of real time, twice the length of Show, must not move it.
  Frames(60);
  EXPECT_EQ(anim->CurrentState(), "Show") << "game time stood still";
  anim->useUnscaledTime = true;
  // 31 frames are about 0.517 s, one frame more than Show's 0.5 s, so rounding cannot leave it
  // just short.
  Frames(31);
  EXPECT_EQ(anim->CurrentState(), "Idle");
}

TEST_F(AnimatorTest, TellsTheLengthOfAState) {
  EXPECT_FLOAT_EQ(anim->StateLength("Hide"), 0.25f);
  EXPECT_FLOAT_EQ(anim->StateLength("Idle"), 0.f);
  // An unknown name gives 0, the same as an untimed state, so the length alone does not show
  // whether a state exists.
  EXPECT_FLOAT_EQ(anim->StateLength("Missing"), 0.f);
  EXPECT_EQ(anim->DefaultState(), "Idle");
}

}  // namespace
}  // namespace Lumora
