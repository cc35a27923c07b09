// What the player sees on top: the swipe line runs over the disc and under the wheel's letters.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "board/swipe/line_drawer.h"
#include "board/wheel/pan.h"
#include "engine/draw_log_renderer.h"
#include "engine/recorded_input.h"
#include "engine/scene_drawer.h"
#include "screens/game_screen_fixture.h"
#include "ui/palette.h"
#include "ui/themes.h"

namespace Lumora {
namespace {

TEST_F(GameScreenFixture, TheSwipeLineRunsUnderTheWheelsLetters) {
  OpenLevel(0, 0, 0);
  // Press on the first letter and go to the second, the finger kept down.
  Play(RecordedDrag({SlotOnScreen(0), SlotOnScreen(1)}, engine.nextFrame(), 4, /*lift=*/false));
  DrawLogRenderer renderer;
  SceneDrawer::Draw(engine, renderer, Palette::kBackground);
  const auto& calls = renderer.calls;
  using Kind = DrawLogRenderer::Kind;
  const auto line = std::find_if(calls.begin(), calls.end(), [](const auto& c) {
    return c.kind == Kind::Line && c.color == Themes::Current().line;
  });
  ASSERT_NE(line, calls.end()) << "the swipe line is drawn";
  // The wheel's letters are the single-letter texts on screen (the board's cells are still empty).
  const std::string wheel = Upper(Pan::instance->panWord);
  const auto isWheelLetter = [&](const auto& c) {
    return c.kind == Kind::Text && c.text.size() == 1 && wheel.find(c.text[0]) != std::string::npos;
  };
  EXPECT_EQ(std::count_if(calls.begin(), line, isWheelLetter), 0) << "no letter of the wheel is drawn under the line";
  EXPECT_GE(std::count_if(line, calls.end(), isWheelLetter), static_cast<long>(wheel.size()))
      << "every letter is drawn over it";
}

}  // namespace
}  // namespace Lumora
