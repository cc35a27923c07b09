/*
 * Steps an Engine at sixty frames a second to check animator states and per-frame pointer and key
 * input, and checks a Camera by itself for its mapping between pixels and world units. Input
 * events are pushed before a Step and show up in the state read during or after that step.
 * Animator times are given in seconds, so the tests choose frame counts that fall clearly before
 * or after them.
 */
#include <gtest/gtest.h>

#include "platform/animator.h"
#include "platform/engine.h"

namespace Lumora {
namespace {

constexpr float kFrame = 1.f / 60.f;

TEST(Animator, TriggersMoveBetweenStatesAndTimedStatesReturn) {
  Engine engine;
  auto* anim = engine.CreateObject("banner")->AddComponent<Animator>();
  // A state has a name, a length in seconds and the state that follows. Idle, with no length and
  // no follower, stays until a trigger moves it.
  anim->AddState({"Idle", 0, ""});
  anim->AddState({"Show", 0.5f, "Idle"});
  anim->AddTransition({"show", "Idle", "Show"});
  int touches = 0;
  anim->AddEvent({"Show", 0.25f, [&] { ++touches; }});
  EXPECT_EQ(anim->CurrentState(), "Idle");
  EXPECT_TRUE(anim->SetTrigger("show"));
  EXPECT_EQ(anim->CurrentState(), "Show");
  EXPECT_FALSE(anim->SetTrigger("show"));  // no transition from Show
  // 20 frames are 0.33 s, past the event at 0.25 and short of the end at 0.5. Twelve more make
  // 0.53 s, past the end.
  for (int i = 0; i < 20; ++i) engine.Step(kFrame);
  EXPECT_EQ(touches, 1);
  EXPECT_EQ(anim->CurrentState(), "Show");
  for (int i = 0; i < 12; ++i) engine.Step(kFrame);
  EXPECT_EQ(anim->CurrentState(), "Idle");
  EXPECT_EQ(touches, 1);
}

TEST(Animator, PlayRestartsAStateFromItsBeginning) {
  Engine engine;
  auto* anim = engine.CreateObject("banner")->AddComponent<Animator>();
  anim->AddState({"Idle", 0, ""});
  anim->AddState({"WordAlreadyFound", 0.6f, "Idle"});
  anim->Play("WordAlreadyFound", 0, 0);
  for (int i = 0; i < 30; ++i) engine.Step(kFrame);
  EXPECT_GT(anim->StateTime(), 0.4f);
  // Playing the state that is already current must start it again, not be ignored.
  anim->Play("WordAlreadyFound", 0, 0);
  EXPECT_EQ(anim->StateTime(), 0.f);
  EXPECT_EQ(anim->CurrentState(), "WordAlreadyFound");
}

// Samples the pointer state the way a game component sees it each frame.
class PointerProbe : public Component {
 public:
  std::vector<std::string> frames;

 protected:
  void Update() override {
    const Input& in = engine().input();
    std::string s;
    if (in.PointerPressed()) s += "pressed ";
    if (in.PointerHeld()) s += "held ";
    if (in.PointerReleased()) s += "released ";
    frames.push_back(s);
  }
};

TEST(Input, ScriptedDragGivesPressedHeldReleasedOnTheRightFrames) {
  Engine engine;
  auto* probe = engine.CreateObject("probe")->AddComponent<PointerProbe>();
  // Each inner list holds one frame's events. An empty list is a frame without input, during which
  // a held pointer stays held.
  const std::vector<std::vector<InputEvent>> script = {
      {PointerDown{10, 10}}, {PointerMove{20, 10}}, {}, {PointerMove{30, 10}, PointerUp{30, 10}}, {}};
  for (const auto& frameEvents : script) {
    for (const InputEvent& e : frameEvents) engine.input().Push(e);
    engine.Step(kFrame);
  }
  // The press frame is already held, and the release frame no longer is.
  EXPECT_EQ(probe->frames,
            (std::vector<std::string>{"pressed held ", "held ", "held ", "released ", ""}));
  EXPECT_EQ(engine.input().PointerPosition(), (Vec2{30, 10}));
}

TEST(Input, KeysAndTheBackKey) {
  Engine engine;
  engine.input().Push(KeyDown{Key::Other, 'a'});
  engine.input().Push(KeyDown{Key::Escape, 0});
  engine.Step(kFrame);
  ASSERT_EQ(engine.input().KeysThisFrame().size(), 2u);
  EXPECT_EQ(engine.input().KeysThisFrame()[0].letter, 'a');
  EXPECT_TRUE(engine.input().BackPressed());
  engine.Step(kFrame);
  EXPECT_FALSE(engine.input().BackPressed());
}

TEST(Camera, ViewIsTenWorldUnitsHigh) {
  Camera camera;
  camera.SetScreenSize(480, 800);
  EXPECT_EQ(camera.ScreenToWorld({240, 400}), (Vec3{0, 0, 0}));
  // 800 pixels show 10 units, 80 to a unit. Screen y grows downwards and world y upwards, so the
  // top edge is +5.
  EXPECT_EQ(camera.ScreenToWorld({240, 0}).y, 5.f);
  const Vec2 back = camera.WorldToScreen(camera.ScreenToWorld({100, 650}));
  EXPECT_NEAR(back.x, 100, 1e-4);
  EXPECT_NEAR(back.y, 650, 1e-4);
}

}  // namespace
}  // namespace Lumora
