#include <gtest/gtest.h>

#include <vector>

#include "engine/engine.h"
#include "engine/recorded_input.h"

namespace Lumora {
namespace {

constexpr float kFrame = 1.f / 60.f;

TEST(RecordedInput, AScriptFeedsEachEventInTheFrameItIsRecordedForAndTheFrameKeepsWhatItTook) {
  Engine engine;
  engine.Step(kFrame);  // frame 0 passes with nothing
  engine.inputScript().Add(RecordedDrag({{10, 20}, {40, 20}}, engine.nextFrame(), 2));
  std::vector<std::vector<InputEvent>> taken;
  while (!engine.inputScript().Empty()) {
    engine.Step(kFrame);
    taken.push_back(engine.input().TakenThisFrame());
  }
  ASSERT_EQ(taken.size(), 4u);  // press, two moves, release: frames 1 to 4
  ASSERT_EQ(taken[0].size(), 1u);
  EXPECT_TRUE(std::holds_alternative<PointerDown>(taken[0][0]));
  const auto* halfway = std::get_if<PointerMove>(&taken[1][0]);
  ASSERT_NE(halfway, nullptr);
  EXPECT_EQ(halfway->x, 25.f);
  EXPECT_TRUE(std::holds_alternative<PointerUp>(taken[3][0]));
  EXPECT_TRUE(engine.input().PointerReleased());
  EXPECT_EQ(engine.input().PointerPosition(), (Vec2{40, 20}));
}

TEST(RecordedInput, EventsForAFrameAlreadyPastGoInAtOnceInOrder) {
  Engine engine;
  for (int i = 0; i < 5; ++i) engine.Step(kFrame);
  engine.inputScript().Add({{1, KeyDown{Key::Other, 'a'}}, {2, KeyDown{Key::Escape, 0}}, {9, KeyDown{Key::Tab, 0}}});
  engine.Step(kFrame);
  EXPECT_TRUE(engine.input().KeyPressed(Key::Other));
  EXPECT_TRUE(engine.input().BackPressed());
  EXPECT_FALSE(engine.input().KeyPressed(Key::Tab));
  EXPECT_EQ(engine.inputScript().LastFrame(), 9);
}

TEST(RecordedInput, KeyNamesAreSdlsAndLettersAreTyped) {
  const struct {
    const char* name;
    Key key;
    char letter;
  } cases[] = {{"Escape", Key::Escape, 0},
               {"AC Back", Key::Escape, 0},
               {"Return", Key::Enter, 0},
               {"Keypad Enter", Key::Enter, 0},
               {"Backspace", Key::Backspace, 0},
               {"Space", Key::Space, 0},
               {"Tab", Key::Tab, 0},
               {"Shift+Tab", Key::BackTab, 0},
               {"Left", Key::Left, 0},
               {"Q", Key::Other, 'q'},
               {"1", Key::Digit1, 0},
               {"9", Key::Digit9, 0}};
  for (const auto& c : cases) {
    const auto press = KeyNames::Named(c.name);
    ASSERT_TRUE(press.has_value()) << c.name;
    EXPECT_EQ(press->key, c.key) << c.name;
    EXPECT_EQ(press->letter, c.letter) << c.name;
  }
  EXPECT_EQ(KeyNames::Name(Key::Enter), "Return");
  EXPECT_EQ(KeyNames::Name(Key::Escape), "Escape");
  EXPECT_FALSE(KeyNames::Named("escape").has_value());
  EXPECT_FALSE(KeyNames::Named("Enter").has_value());
  EXPECT_FALSE(KeyNames::Named("q").has_value());
  EXPECT_FALSE(KeyNames::Named("0").has_value());
}

}  // namespace
}  // namespace Lumora
