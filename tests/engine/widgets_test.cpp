/*
 * Runs the pointer widgets and the scene drawer without a window and checks clicks, values, scroll
 * offsets and draw calls. Pointer events go into engine.input() in screen pixels and are handled
 * by the next Step, so a press, a move and a release each get a step of their own. The positions
 * rely on a 480×800 view with the world origin at pixel (240, 400). For drawing, a recorder takes
 * the renderer's place and turns calls into strings, so that order, size and opacity can be
 * compared as text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/renderer.h"
#include "engine/scene_drawer.h"
#include "engine/widgets.h"

namespace Lumora {
namespace {

constexpr float kFrame = 1.f / 60.f;

// A 100×50 rectangle centred on the screen (the camera maps 80 pixels to a unit).
GameObject* MakeBox(Engine& engine, const std::string& name) {
  GameObject* box = engine.CreateObject(name);
  // In pixels this covers x 190 to 290 and y 375 to 425, which the pointer positions in the tests
  // are chosen against.
  box->size = {100.f / 80, 50.f / 80};
  return box;
}

void Tap(Engine& engine, Vec2 down, Vec2 up) {
  // A step after each event makes the widgets see the press and the release on separate frames.
  engine.input().Push(PointerDown{down.x, down.y});
  engine.Step(kFrame);
  engine.input().Push(PointerUp{up.x, up.y});
  engine.Step(kFrame);
}

TEST(Widgets, ButtonClicksOnlyWhenPressedAndReleasedInside) {
  Engine engine;
  int clicks = 0;
  auto* button = MakeBox(engine, "button")->AddComponent<Button>();
  button->onClick = [&] { ++clicks; };
  // The pointer drifts 8 and 6 pixels, 10 in a straight line, which still counts as a tap. The
  // next one drifts 80.
  Tap(engine, {240, 400}, {248, 406});
  EXPECT_EQ(clicks, 1);
  Tap(engine, {200, 400}, {280, 400});  // still inside, but a swipe (a list scrolling) is not a tap
  Tap(engine, {240, 400}, {400, 400});  // slid off before letting go
  Tap(engine, {400, 400}, {240, 400});  // pressed outside
  EXPECT_EQ(clicks, 1);
  engine.input().Push(PointerDown{240, 400});  // the system took the touch: no tap
  engine.Step(kFrame);
  engine.input().Push(PointerCancel{});
  engine.Step(kFrame);
  EXPECT_EQ(clicks, 1);
  button->interactable = false;
  Tap(engine, {240, 400}, {240, 400});
  EXPECT_EQ(clicks, 1);
}

TEST(Widgets, ASmallButtonAnswersToAFingersWidthAroundIt) {
  Engine engine;
  int clicks = 0;
  GameObject* close = engine.CreateObject("close");
  close->size = {24.f / 80, 24.f / 80};  // a 24-pixel cross, centred at (240, 400)
  close->AddComponent<Button>()->onClick = [&] { ++clicks; };
  // Measured from the centre. The taps land one pixel inside and one pixel outside this distance,
  // while the cross itself ends 12 pixels out.
  const float reach = Button::kMinHitSize / 2;
  Tap(engine, {240 + reach - 1, 400}, {240 + reach - 1, 400});
  Tap(engine, {240, 400 - reach + 1}, {240, 400 - reach + 1});
  EXPECT_EQ(clicks, 2);
  Tap(engine, {240 + reach + 1, 400}, {240 + reach + 1, 400});
  EXPECT_EQ(clicks, 2);
}

TEST(Widgets, ThePointerGateDecidesWhichWidgetsTakeThePointer) {
  Engine engine;
  int behind = 0, onPanel = 0;
  // The boxes all lie on the same spot, so one tap at the centre falls on both buttons and the
  // slider, and only the gate can tell them apart.
  MakeBox(engine, "behind")->AddComponent<Button>()->onClick = [&] { ++behind; };
  auto* slider = MakeBox(engine, "slider")->AddComponent<Slider>();
  GameObject* panel = engine.CreateObject("panel");
  GameObject* ok = MakeBox(engine, "ok");
  ok->SetParent(panel);
  ok->AddComponent<Button>()->onClick = [&] { ++onPanel; };
  // The gate is set through a free function, not on the engine, and it holds a raw pointer to
  // panel. It therefore has to be removed while the panel still exists.
  SetPointerGate([panel](const GameObject& object) { return panel->IsAncestorOf(&object); });
  Tap(engine, {240, 400}, {240, 400});
  EXPECT_EQ(behind, 0);
  EXPECT_EQ(onPanel, 1);
  EXPECT_EQ(slider->value, 0.f);  // not dragged
  SetPointerGate(nullptr);        // no gate: everything answers again
  Tap(engine, {240, 400}, {240, 400});
  EXPECT_EQ(behind, 1);
  EXPECT_EQ(onPanel, 2);
}

TEST(Widgets, SliderFollowsTheDragAndScrollListStaysInItsContent) {
  Engine engine;
  auto* slider = MakeBox(engine, "slider")->AddComponent<Slider>();
  std::vector<float> values;
  slider->onValueChanged = [&](float v) { values.push_back(v); };
  // (215 - 190) / 100 gives 0.25.
  engine.input().Push(PointerDown{215, 400});  // a quarter along (190..290)
  engine.Step(kFrame);
  // The drag goes on although the pointer has left the box: (500 - 190) / 100 would be 3.1, and
  // the value stops at 1.
  engine.input().Push(PointerMove{500, 400});  // past the end
  engine.Step(kFrame);
  engine.input().Push(PointerUp{500, 400});
  engine.Step(kFrame);
  // Two entries and no third: the release at the same place changes nothing and is not reported.
  // This is compared before the list is added, since the list shares the slider's spot and its
  // drag would reach both.
  EXPECT_EQ(values, (std::vector<float>{0.25f, 1.f}));

  GameObject* listObject = MakeBox(engine, "list");
  auto* list = listObject->AddComponent<ScrollList>();
  list->content = engine.CreateObject("content", listObject);
  list->contentHeight = 2.f;  // units; the list shows 50/80
  engine.input().Push(PointerDown{240, 410});
  engine.Step(kFrame);
  engine.input().Push(PointerMove{240, 300});  // dragged up far beyond the content
  engine.Step(kFrame);
  // The furthest scroll is the content height less the visible height: 2 - 0.625 = 1.375 units.
  EXPECT_FLOAT_EQ(list->scroll, 2.f - 50.f / 80);
  EXPECT_FLOAT_EQ(list->content->localPosition.y, list->scroll);
}

TEST(Widgets, AFlickedListCarriesOnSlowsDownAndStopsWithinItsContent) {
  Engine engine;
  GameObject* listObject = MakeBox(engine, "list");
  auto* list = listObject->AddComponent<ScrollList>();
  list->content = engine.CreateObject("content", listObject);
  list->contentHeight = 40.f;  // units: far more than a flick travels
  // Spreads the drag over four frames and releases on a fifth, so the list has a speed when the
  // finger lifts. From 420 to 380 it moves 10 pixels, or 0.125 units, a frame. A falling y drags
  // the content up and raises scroll.
  const auto flick = [&](float fromY, float toY) {
    engine.input().Push(PointerDown{240, fromY});
    engine.Step(kFrame);
    for (int i = 1; i <= 4; ++i) {
      engine.input().Push(PointerMove{240, fromY + (toY - fromY) * static_cast<float>(i) / 4});
      engine.Step(kFrame);
    }
    engine.input().Push(PointerUp{240, toY});
    engine.Step(kFrame);
  };
  flick(420, 380);
  // Read after the release step, so what follows is the list's own glide.
  const float lifted = list->scroll;
  std::vector<float> steps;
  for (int i = 0; i < 240; ++i) {
    const float before = list->scroll;
    engine.Step(kFrame);
    steps.push_back(list->scroll - before);
  }
  EXPECT_GT(list->scroll, lifted + 0.2f) << "carried on after the finger lifted";
  EXPECT_GT(steps.front(), steps[30]) << "slows down";
  // Exactly zero after four seconds: the glide has to end, not shrink for ever.
  EXPECT_EQ(steps.back(), 0.f) << "comes to rest";

  // A touch stops it where it is; a flick towards the top stops at the top.
  flick(420, 380);
  engine.input().Push(PointerDown{240, 400});
  engine.Step(kFrame);
  // Read after the step that handles the press, so the stop itself is not counted as movement.
  const float held = list->scroll;
  engine.Step(kFrame);
  EXPECT_EQ(list->scroll, held);
  engine.input().Push(PointerUp{240, 400});
  engine.Step(kFrame);
  // Three flicks back against two forward, the second of them cut short, carry the list past its
  // start, so it is the limit at 0 that stops it.
  for (int i = 0; i < 3; ++i) flick(380, 420);
  for (int i = 0; i < 240; ++i) engine.Step(kFrame);
  EXPECT_EQ(list->scroll, 0.f);
}

// Records what it is asked to draw.
class RecordingRenderer : public Renderer {
 public:
  std::vector<std::string> calls;
  // Same size as the view the box positions assume, 80 pixels to a unit.
  int Width() const override { return 480; }
  int Height() const override { return 800; }
  void Clear(Color) override { calls.push_back("clear"); }
  void FillRect(const RectF& r, Color c, float, float) override {
    // Sizes are cut to whole pixels, and opacity keeps its first four characters: 0.5 becomes
    // "0.500000" and then "0.50".
    calls.push_back("rect " + std::to_string(int(r.w)) + "x" + std::to_string(int(r.h)) +
                    " a=" + std::to_string(c.a).substr(0, 4));
  }
  void FillCircle(Vec2, float radius, Color) override { calls.push_back("circle " + std::to_string(int(radius))); }
  void StrokeCircle(Vec2, float, float, Color) override { calls.push_back("ring"); }
  void DrawPolyline(const std::vector<Vec2>& p, float, Color) override {
    calls.push_back("line " + std::to_string(p.size()));
  }
  void FillPolygon(const std::vector<Vec2>&, Color) override { calls.push_back("polygon"); }
  void DrawText(std::string_view t, Vec2, const TextStyle& s) override {
    calls.push_back("text " + std::string(t) + " " + std::to_string(int(s.fontSize)));
  }
  // Every character is as wide as the font size, so layout does not depend on a real font.
  Vec2 MeasureText(std::string_view t, float size, bool) override { return {size * t.size(), size}; }
  void Present() override {}
  bool SavePng(const std::filesystem::path&) override { return false; }
};

TEST(SceneDrawer, DrawsParentsBeforeChildrenSkipsInactiveAndMultipliesGroupOpacity) {
  Engine engine;
  GameObject* root = MakeBox(engine, "root");
  root->AddComponent<CanvasGroup>()->alpha = 0.5f;
  root->AddComponent<Image>();
  GameObject* child = engine.CreateObject("child", root);
  child->localScale = {2, 2, 1};
  auto* label = child->AddComponent<TextLabel>();
  label->text = "HI";
  label->fontSize = 0.25f;  // units: 20 px, doubled by the scale
  GameObject* hidden = engine.CreateObject("hidden", root);
  hidden->AddComponent<Image>()->shape = Shape::Circle;
  hidden->SetActive(false);
  auto* line = engine.CreateObject("line")->AddComponent<LineRenderer>();
  line->positions = {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}};

  RecordingRenderer renderer;
  SceneDrawer::Draw(engine, renderer, {});
  // The root's rectangle comes before its child's text, the inactive circle is missing, and the
  // separate line object follows the whole root subtree. The text size is 0.25 × 80 × 2 = 40.
  EXPECT_EQ(renderer.calls, (std::vector<std::string>{"clear", "rect 100x50 a=0.50", "text HI 40", "line 3"}));
}

}  // namespace
}  // namespace Lumora
