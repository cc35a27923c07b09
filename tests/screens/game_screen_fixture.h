#pragma once
// A headless game: a fresh engine and fake services (memory store, recording audio), the shipped levels, and a player
// who drags through wheel letters or types them, one frame at a time through the real input path.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "board/level/line_word.h"
#include "board/level/word_region.h"
#include "board/wheel/pan.h"
#include "config/settings.h"
#include "engine/engine.h"
#include "engine/fake_services.h"
#include "screens/game_screen_controller.h"
#include "screens/scene_flow.h"
#include "screens/screen_fader.h"
#include "storage/game_state.h"
#include "storage/pref_access.h"
#include "support/process_state.h"

namespace Lumora {

struct GameScreenFixture : ::testing::Test, FakeServices {
  static constexpr float kFrame = 1.f / 60.f;
  Engine engine;

  GameScreenFixture() {
    const char* content = std::getenv("LUMORA_CONTENT_DIR");
    Settings::Current().contentDir = content ? content : LUMORA_SOURCE_CONTENT_DIR;
    Testing::ResetProcessState();
    engine.camera().SetScreenSize(480, 800);
    // A player who has seen how to play: the card would otherwise come over the first level.
    // The tests of a new player's journey clear this.
    WritePref(PrefCatalog::TutorialShown, 1);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kFrame);
  }

  // Long enough for a change of screen: the old one fades out, the new one is built and fades in.
  static constexpr int kScreenChangeFrames = 40;
  void Settle() { Frames(kScreenChangeFrames); }

  // Opens the game screen on a level and lets the wheel place its letters.
  void OpenLevel(int world, int subWorld, int level) {
    GameState::currentWorld = world;
    GameState::currentSubWorld = subWorld;
    GameState::currentLevel = level;
    SceneFlow::ShowGame(engine);
    // Until the level is on the board and the screen has faded in, and no longer: tests time
    // what comes after the screen opens.
    for (int frame = 0; frame < kScreenChangeFrames * 2; ++frame) {
      if (Controller() && Controller()->LevelLoaded() && !ScreenFader::IsFading(engine)) break;
      Frames(1);
    }
    ASSERT_NE(Controller(), nullptr);
    ASSERT_TRUE(Controller()->LevelLoaded());
  }

  GameScreenController* Controller() const { return engine.FindFirst<GameScreenController>(); }

  static std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
  }

  // The wheel slots that spell the word, each letter taken from the next unused slot.
  std::vector<int> SlotsFor(const std::string& word) const {
    const std::string wheel = Upper(Pan::instance->panWord);
    std::vector<int> slots;
    std::vector<bool> used(wheel.size(), false);
    for (char letter : Upper(word)) {
      for (size_t k = 0; k < wheel.size(); ++k)
        if (!used[k] && wheel[k] == letter) {
          used[k] = true;
          slots.push_back(static_cast<int>(k));
          break;
        }
    }
    EXPECT_EQ(slots.size(), word.size()) << word << " is not on the wheel " << wheel;
    return slots;
  }

  Vec2 SlotOnScreen(int slot) const {
    return engine.camera().WorldToScreen((*Pan::instance->letterPositions)[static_cast<size_t>(slot)]);
  }

  // Queues recorded input from the next frame on and steps until all of it has been taken in.
  void Play(const std::vector<RecordedInput>& inputs) {
    engine.inputScript().Add(inputs);
    while (!engine.inputScript().Empty()) Frames(1);
  }

  // Press on the first letter, glide to each next one over a few frames, release.
  void Drag(const std::vector<int>& slots, int framesPerMove = 4) {
    std::vector<Vec2> points;
    for (int slot : slots) points.push_back(SlotOnScreen(slot));
    Play(RecordedDrag(points, engine.nextFrame(), framesPerMove));
  }

  void Type(const std::string& word) {
    for (char c : word) {
      engine.input().Push(KeyDown{Key::Other, static_cast<char>(std::tolower(static_cast<unsigned char>(c)))});
      Frames(1);
    }
    engine.input().Push(KeyDown{Key::Enter, 0});
    Frames(1);
  }

  void Click(const GameObject& object) {
    Play(RecordedDrag({engine.camera().WorldToScreen(object.WorldPosition())}, engine.nextFrame(), 1));
  }

  int FoundRows() const {
    int found = 0;
    for (const LineWord* line : WordRegion::instance->lines) found += line->isShown ? 1 : 0;
    return found;
  }
};

}  // namespace Lumora
