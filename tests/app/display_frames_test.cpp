// The windowed game's frames on SDL's dummy video driver, against a scripted clock whose sleep
// is where the mouse's events arrive: the pointer events of one refresh interval make one
// frame, which sees where the pointer went last; a mouse far faster than the display never
// draws more than a frame a refresh; the rate is the display's, 60 a second when unknown.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/display_frames.h"
#include "app/frame_gate.h"
#include "platform/desktop/sdl_window.h"
#include "platform/render_test_support.h"
#include "screens/game_screen_fixture.h"

namespace Lumora {
namespace {

struct DisplayFramesTest : GameScreenFixture {
  static constexpr double kRefreshHz = 60;

  void SetUp() override {
    Settings::Current().values["window"] = {{"width", LogicalScreen::kWidth}, {"height", LogicalScreen::kHeight}};
    const auto error = SdlWindow::Open(window, RenderTest::FontDir());
    ASSERT_FALSE(error) << *error;
    engine.SetRenderer(&window->Renderer());
    OpenLevel(0, 0, 0);
    frames.emplace(*window, engine, gate, kRefreshHz, Clock());
  }
  void TearDown() override {
    engine.SetRenderer(nullptr);
    window.reset();
    Settings::Current().values = saved;
  }
  // Scripted time: a sleep lets whatever arrives in it arrive, then jumps to its end.
  DisplayClock Clock() {
    return {[this] { return now; },
            [this](double until) {
              if (duringSleep) duringSleep(now, until);
              now = until;
            }};
  }
  void Move(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(window->Native());
    e.motion.x = x, e.motion.y = y;
    SDL_PushEvent(&e);
  }

  RenderTest::ScopedEnv dummyVideo{"SDL_VIDEODRIVER", "dummy"};
  nlohmann::json saved = Settings::Current().values;
  std::unique_ptr<SdlWindow> window;
  FrameGate gate{true};
  double now = 1000;
  std::function<void(double from, double to)> duringSleep;
  std::optional<DisplayFrames> frames;
};

TEST_F(DisplayFramesTest, ABurstOfPointerEventsInOneRefreshDrawsOneFrameWhereThePointerWentLast) {
  for (int i = 0; i < 10; ++i) frames->Run(false);
  // A hundred moves while the loop sleeps out one refresh interval.
  duringSleep = [this](double, double) {
    for (int k = 0; k < 100; ++k) Move(40 + 3 * k, 200 + 2 * k);
  };
  const double start = now;
  frames->Run(false);
  duringSleep = nullptr;
  EXPECT_NEAR(now - start, 1 / kRefreshHz, 1e-9) << "the sleep ran to the next refresh, not to the first event";
  const std::int64_t drawnBefore = gate.drawn();
  const DisplayFrames::Outcome taken = frames->Run(false);
  EXPECT_TRUE(taken.drawn);
  EXPECT_EQ(gate.drawn(), drawnBefore + 1);
  EXPECT_EQ(engine.input().PointerPosition(), (Vec2{40 + 3 * 99, 200 + 2 * 99}));
  EXPECT_EQ(engine.input().TakenThisFrame().size(), 100u) << "all of them, in one frame";
}

TEST_F(DisplayFramesTest, AThousandMovesASecondDrawAtMostOneFrameARefresh) {
  // Over a second the mouse reports every millisecond; each frame's pointer is the last
  // position reported before it.
  int reported = 0;
  duringSleep = [&](double from, double to) {
    for (; 1000 + reported / 1000.0 < to; ++reported)
      if (1000 + reported / 1000.0 >= from) Move(reported % 400, 100 + reported % 500);
  };
  const std::int64_t drawnBefore = gate.drawn();
  int frameCount = 0;
  while (now < 1001) {
    const int last = reported - 1;  // what arrived before this frame
    frames->Run(false);
    ++frameCount;
    if (last >= 0 && !engine.input().TakenThisFrame().empty()) {
      ASSERT_EQ(engine.input().PointerPosition(),
                (Vec2{static_cast<float>(last % 400), static_cast<float>(100 + last % 500)}));
    }
  }
  EXPECT_LE(frameCount, 61);
  EXPECT_LE(gate.drawn() - drawnBefore, frameCount);
  EXPECT_GE(reported, 990);
}

TEST(DisplayFramesRate, TheDisplaysRateOrSixtyWhenItIsNotKnown) {
  const RenderTest::ScopedEnv dummyVideo{"SDL_VIDEODRIVER", "dummy"};
  std::unique_ptr<SdlWindow> window;
  ASSERT_FALSE(SdlWindow::Open(window, RenderTest::FontDir()));
  Engine engine;
  FrameGate gate{true};
  const DisplayClock still{[] { return 0.0; }, [](double) {}};
  struct Case {
    double hz, interval;
  };
  for (const Case c : {Case{0, 1 / 60.0}, Case{-1, 1 / 60.0}, Case{144, 1 / 144.0}, Case{60, 1 / 60.0}})
    EXPECT_DOUBLE_EQ(DisplayFrames(*window, engine, gate, c.hz, still).interval(), c.interval) << c.hz;
}

}  // namespace
}  // namespace Lumora
