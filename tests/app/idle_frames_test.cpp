// The frame gate on the real game screen: an idle screen draws nothing, while a tween, a text
// change or input draws; what is left on screen is always what drawing every frame would show.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/frame_gate.h"
#include "engine/null_renderer.h"
#include "engine/scene_drawer.h"
#include "engine/timer.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "platform/desktop/sdl_renderer.h"
#include "screens/game_screen_fixture.h"
#include "ui/palette.h"
#include "ui/timer_manager.h"

namespace Lumora {
namespace {

std::filesystem::path FontDir() { return Settings::Current().contentDir / "fonts"; }

std::string FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct IdleFrames : GameScreenFixture {
  FrameGate gate{true};

  // Steps one frame and asks the gate; true when it would be drawn.
  bool Frame(bool inputArrived = false) {
    engine.Step(kFrame);
    return gate.ShouldDraw(engine, Palette::kBackground, inputArrived, false);
  }
  int DrawnOver(int frames) {
    int drawn = 0;
    for (int i = 0; i < frames; ++i) drawn += Frame() ? 1 : 0;
    return drawn;
  }
  // Opens the first level and lets its opening animations finish. The level timer is
  // stopped: its label changes once a second (a test of its own below).
  // A tap on an empty spot at the end restarts the hint button's 8.5 s before it blinks,
  // so the measurements that follow see a screen at rest.
  void OpenSettled() {
    OpenLevel(0, 0, 0);
    TimerManager::GetInstance()->StopTimer();
    DrawnOver(240);
    engine.input().Push(PointerDown{240, 440});
    engine.input().Push(PointerUp{240, 440});
    DrawnOver(30);
  }
};

TEST_F(IdleFrames, AnIdleGameScreenDrawsNoFrame) {
  OpenSettled();
  EXPECT_EQ(DrawnOver(300), 0);
}

TEST_F(IdleFrames, TheLevelTimerDrawsOneFrameASecond) {
  OpenSettled();
  TimerManager::GetInstance()->ResumeTimer();
  DrawnOver(30);  // off the second's edge
  EXPECT_EQ(DrawnOver(300), 5);
}

TEST_F(IdleFrames, ATweenDrawsEveryFrameItMovesAndThenStops) {
  OpenSettled();
  GameObject* board = engine.Find("Board");
  ASSERT_NE(board, nullptr);
  Tweens::MoveLocal(*board, board->localPosition + Vec3{0.5f, 0, 0}, 0.5f);
  EXPECT_GE(DrawnOver(30), 29);  // the last frame may land where the one before did
  EXPECT_EQ(DrawnOver(60), 0);
}

TEST_F(IdleFrames, AChangedTextDrawsOneFrame) {
  OpenSettled();
  GameObject* note = engine.CreateObject("Clock");
  note->size = {2, 1};
  auto* label = note->AddComponent<TextLabel>();
  label->text = "0:59";
  EXPECT_EQ(DrawnOver(10), 1);
  label->text = "0:58";
  EXPECT_EQ(DrawnOver(10), 1);
  label->text = "0:58";
  EXPECT_EQ(DrawnOver(10), 0);
}

TEST_F(IdleFrames, InputDrawsTheFrameItArrivesIn) {
  OpenSettled();
  const Vec2 at = SlotOnScreen(0);
  engine.input().Push(PointerDown{at.x, at.y});
  EXPECT_TRUE(Frame(true));
  engine.input().Push(PointerUp{at.x, at.y});
  EXPECT_TRUE(Frame(true));
  DrawnOver(120);
  EXPECT_TRUE(Frame(true));  // input counts even when it changes nothing on screen
}

TEST_F(IdleFrames, ARepaintRequestDrawsTheSameFrameAgain) {
  OpenSettled();
  engine.Step(kFrame);
  EXPECT_FALSE(gate.ShouldDraw(engine, Palette::kBackground, false, false));
  engine.Step(kFrame);
  EXPECT_TRUE(gate.ShouldDraw(engine, Palette::kBackground, false, true));
}

TEST_F(IdleFrames, TheScreenLeftUpMatchesDrawingEveryFrame) {
  auto everyFrame = SdlRenderer::CreateOffscreen(LogicalScreen::kWidth, LogicalScreen::kHeight, FontDir());
  auto gated = SdlRenderer::CreateOffscreen(LogicalScreen::kWidth, LogicalScreen::kHeight, FontDir());
  ASSERT_TRUE(everyFrame && gated);
  engine.SetRenderer(everyFrame.get());
  int compared = 0, skipped = 0;
  // Draws both ways; wherever the gate skipped, the gated picture must still be the right one.
  const auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      engine.Step(kFrame);
      SceneDrawer::Draw(engine, *everyFrame, Palette::kBackground);
      if (gate.ShouldDraw(engine, Palette::kBackground, false, false))
        SceneDrawer::Draw(engine, *gated, Palette::kBackground);
      else ++skipped;
      if (i % 15 == 0) {
        const UniqueSurface a = everyFrame->ReadPixels(), b = gated->ReadPixels();
        ASSERT_TRUE(a && b);
        ASSERT_EQ(std::memcmp(a->pixels, b->pixels, static_cast<std::size_t>(a->pitch * a->h)), 0) << "frame " << i;
        ++compared;
      }
    }
  };
  OpenLevel(0, 0, 0);
  frames(120);
  // A swipe under way, released, and the word's animations played out.
  const std::vector<int> slots = SlotsFor(WordRegion::instance->answers.front());
  const Vec2 start = SlotOnScreen(slots.front());
  engine.input().Push(PointerDown{start.x, start.y});
  frames(1);
  for (std::size_t k = 1; k < slots.size(); ++k) {
    const Vec2 p = SlotOnScreen(slots[k]);
    engine.input().Push(PointerMove{p.x, p.y});
    frames(4);
  }
  const Vec2 end = SlotOnScreen(slots.back());
  engine.input().Push(PointerUp{end.x, end.y});
  frames(240);
  EXPECT_EQ(FoundRows(), 1);
  EXPECT_GT(skipped, 100);
  EXPECT_GT(compared, 20);

  const std::filesystem::path dir = std::filesystem::temp_directory_path();
  const auto a = dir / "lumora_idle_every_frame.png", b = dir / "lumora_idle_gated.png";
  ASSERT_TRUE(everyFrame->SavePng(a));
  ASSERT_TRUE(gated->SavePng(b));
  EXPECT_EQ(FileBytes(a), FileBytes(b));
  std::filesystem::remove(a);
  std::filesystem::remove(b);
  engine.SetRenderer(nullptr);
}

// Drawing never reaches game time: the same delayed tasks fire at the same times either way.
class Host : public Component {};

std::vector<double> FiringTimes(bool skipIdleFrames) {
  Engine engine;
  engine.camera().SetScreenSize(LogicalScreen::kWidth, LogicalScreen::kHeight);
  GameObject* object = engine.CreateObject("host");
  object->size = {1, 1};
  object->AddComponent<Image>();
  Host* host = object->AddComponent<Host>();
  std::vector<double> times;
  for (const float delay : {0.f, 0.25f, 0.5f, 1.f, 1.75f}) {
    Timer::Schedule(host, delay, [&times, &engine] { times.push_back(engine.clock().time()); });
  }
  FrameGate gate(skipIdleFrames);
  NullRenderer renderer;
  for (int frame = 0; frame < 150; ++frame) {
    engine.Step(1.f / 60.f);
    if (gate.ShouldDraw(engine, Palette::kBackground, false, false))
      SceneDrawer::Draw(engine, renderer, Palette::kBackground);
  }
  return times;
}

TEST(IdleFrameTiming, DelayedTasksFireAtTheSameGameTimeWithSkippingOnAndOff) {
  const std::vector<double> on = FiringTimes(true), off = FiringTimes(false);
  ASSERT_EQ(on.size(), 5u);
  EXPECT_EQ(on, off);
}

}  // namespace
}  // namespace Lumora
