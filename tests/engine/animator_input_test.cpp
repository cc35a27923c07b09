/*
 * Drives animators, pointer and key input, and the camera's coordinate mapping with scripted
 * frames. Events pushed into the input queue take effect when a frame begins, either inside
 * Engine::Step or through a direct BeginFrame call, and components then see the result in Update.
 * Animators advance with the same steps, firing timed events and moving on to the next state when
 * a timed one ends. Several tests put much into one frame, since that is where order matters.
 */
#include <gtest/gtest.h>
#include <cmath>

#include "engine/animator.h"
#include "engine/engine.h"

namespace Lumora {
namespace {

constexpr float kFrame = 1.f / 60.f;

TEST(Animator, TriggersMoveBetweenStatesAndTimedStatesReturn) {
  Engine engine;
  auto* anim = engine.CreateObject("banner")->AddComponent<Animator>();
  // Nothing calls Play here, so the machine starts in the first state added. A length of 0 marks a
  // state that does not end by itself.
  anim->AddState({"Idle", 0, ""});
  anim->AddState({"Show", 0.5f, "Idle"});
  anim->AddTransition({"show", "Idle", "Show"});
  int touches = 0;
  anim->AddEvent({"Show", 0.25f, [&] { ++touches; }});
  EXPECT_EQ(anim->CurrentState(), "Idle");
  EXPECT_TRUE(anim->SetTrigger("show"));
  EXPECT_EQ(anim->CurrentState(), "Show");
  EXPECT_FALSE(anim->SetTrigger("show"));  // no transition from Show
  // 20 frames are about 0.33 s: past the event at 0.25 s, short of the end at 0.5 s.
  for (int i = 0; i < 20; ++i) engine.Step(kFrame);
  EXPECT_EQ(touches, 1);
  EXPECT_EQ(anim->CurrentState(), "Show");
  // 32 frames in all make about 0.53 s, so Show has ended. The event must not fire again on the
  // way out.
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
  // 30 frames are 0.5 s, still inside the 0.6 s state, so the next Play has to restart a state
  // that is already running.
  for (int i = 0; i < 30; ++i) engine.Step(kFrame);
  EXPECT_GT(anim->StateTime(), 0.4f);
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
  // Each inner list is one frame's events. The empty third frame shows that held lasts without new
  // events, and the fourth that a drag's release frame no longer counts as held.
  const std::vector<std::vector<InputEvent>> script = {
      {PointerDown{10, 10}}, {PointerMove{20, 10}}, {}, {PointerMove{30, 10}, PointerUp{30, 10}}, {}};
  for (const auto& frameEvents : script) {
    for (const InputEvent& e : frameEvents) engine.input().Push(e);
    engine.Step(kFrame);
  }
  EXPECT_EQ(probe->frames, (std::vector<std::string>{"pressed held ", "held ", "held ", "released ", ""}));
  EXPECT_EQ(engine.input().PointerPosition(), (Vec2{30, 10}));
}

TEST(Input, KeysAndTheBackKey) {
  Engine engine;
  engine.input().Push(KeyDown{Key::Other, 'a'});
  engine.input().Push(KeyDown{Key::Escape, 0});
  // Both keys were queued before this step, so they arrive together and in order. The next step
  // brings none, which also clears the back key.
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
  // Screen y grows downwards and world y upwards. With the view 10 units high and centred on the
  // origin, the top edge lies at +5.
  EXPECT_EQ(camera.ScreenToWorld({240, 0}).y, 5.f);
  const Vec2 back = camera.WorldToScreen(camera.ScreenToWorld({100, 650}));
  EXPECT_NEAR(back.x, 100, 1e-4);
  EXPECT_NEAR(back.y, 650, 1e-4);
}

}  // namespace
}  // namespace Lumora

namespace Lumora {
namespace {

constexpr float kLongFrame = 0.1f;

TEST(Animator, TimeCarriedIntoTheNextStateDoesNotSkipItsFirstEvents) {
  Engine engine;
  auto* anim = engine.CreateObject("hand")->AddComponent<Animator>();
  anim->AddState({"Idle", 0, ""});
  // Touch ends halfway through the third 0.1 s frame, and the 0.05 s left over is carried into
  // Lift. That stretch has to cover Lift's events at 0 and 0.03 s, but not the one at 0.5 s.
  anim->AddState({"Touch", 0.25f, "Lift"});
  anim->AddState({"Lift", 1.f, ""});
  std::vector<std::string> fired;
  anim->AddEvent({"Lift", 0, [&] { fired.push_back("lift at 0"); }});
  anim->AddEvent({"Lift", 0.03f, [&] { fired.push_back("lift at 0.03"); }});
  anim->AddEvent({"Lift", 0.5f, [&] { fired.push_back("lift at 0.5"); }});
  anim->Play("Touch");
  for (int i = 0; i < 3; ++i) engine.Step(kLongFrame);  // 0.3 s: 0.05 s into Lift
  EXPECT_EQ(anim->CurrentState(), "Lift");
  EXPECT_EQ(fired, (std::vector<std::string>{"lift at 0", "lift at 0.03"}));
}

TEST(Animator, AnEventMayAddEventsAndATriggerFromTheHookStands) {
  Engine engine;
  auto* anim = engine.CreateObject("banner")->AddComponent<Animator>();
  anim->AddState({"Show", 0.1f, "Idle"});
  anim->AddState({"Idle", 0, ""});
  anim->AddState({"Hide", 0, ""});
  // An empty source state lets the trigger fire from whichever state is current, here Show.
  anim->AddTransition({"hide", "", "Hide"});
  int late = 0;
  // This callback is running out of the very list it extends, so the animator must cope with that
  // list moving in memory during the call.
  anim->AddEvent({"Show", 0.05f, [&] {
                    for (int i = 0; i < 16; ++i)
                      anim->AddEvent({"Hide", 0, [&] { ++late; }});  // grows the list it is in
                  }});
  // The hook's t is a share of the state's length, not seconds: Show lasts only 0.1 s, yet reaches
  // 1 at its end.
  anim->onAnimate = [&](const std::string& state, float t) {
    if (state == "Show" && t >= 1.f) anim->SetTrigger("hide");
  };
  // This one step spans the whole of Show: the event at 0.05 s adds sixteen events to Hide, the
  // hook triggers Hide at the end, and all sixteen fire at its time 0.
  engine.Step(kLongFrame);
  EXPECT_EQ(anim->CurrentState(), "Hide");  // not overridden by Show's timed way on to Idle
  EXPECT_EQ(late, 16);
}

TEST(Camera, AZeroSizedScreenStillMapsToFinitePoints) {
  Camera camera;
  // No pixel size can give a meaningful scale here, so the test asks only for finite results, not
  // for particular values.
  camera.SetScreenSize(0, 0);
  const Vec3 world = camera.ScreenToWorld({10, 10});
  EXPECT_TRUE(std::isfinite(world.x) && std::isfinite(world.y));
  EXPECT_TRUE(std::isfinite(camera.ViewWidth()));
}

// Pointer edge cases, each fed within one frame.
TEST(Input, PressAndReleaseInOneFrameAndAReleaseWithoutAPress) {
  struct Case {
    const char* name;
    std::vector<InputEvent> events;
    bool pressed, held, released;
  };
  // A tap that begins and ends in one frame reports held as well, unlike the last frame of a
  // longer drag. A second down without a release between is not a new press.
  const std::vector<Case> cases = {
      {"tap inside one frame", {PointerDown{1, 1}, PointerUp{1, 1}}, true, true, true},
      {"release without a press", {PointerUp{1, 1}}, false, false, false},
      {"two downs, one press", {PointerDown{1, 1}, PointerDown{2, 2}}, true, true, false},
  };
  for (const Case& c : cases) {
    // A fresh Input for each case keeps a pointer left down in one from showing up in the next.
    Input input;
    for (const InputEvent& e : c.events) input.Push(e);
    input.BeginFrame();
    EXPECT_EQ(input.PointerPressed(), c.pressed) << c.name;
    EXPECT_EQ(input.PointerHeld(), c.held) << c.name;
    EXPECT_EQ(input.PointerReleased(), c.released) << c.name;
  }
}

TEST(Input, APressAfterAReleaseInTheSameFrameWaitsForTheNextFrame) {
  Input input;
  input.Push(PointerDown{1, 1});
  input.BeginFrame();
  input.Push(PointerUp{5, 5});
  input.Push(PointerDown{9, 9});
  // This move follows the postponed press, so it has to wait with it. Otherwise the release would
  // be reported at 12, 12 instead of 5, 5.
  input.Push(PointerMove{12, 12});
  input.BeginFrame();
  EXPECT_TRUE(input.PointerReleased());
  EXPECT_FALSE(input.PointerPressed());
  EXPECT_EQ(input.PointerPosition(), (Vec2{5, 5}));  // where the finger lifted
  // Nothing new is pushed: this frame is fed only by the press and move left over from the last
  // one.
  input.BeginFrame();
  EXPECT_TRUE(input.PointerPressed());
  EXPECT_TRUE(input.PointerHeld());
  EXPECT_EQ(input.PointerPosition(), (Vec2{12, 12}));
}

}  // namespace
}  // namespace Lumora
