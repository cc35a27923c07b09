// The off-screen renderer redraws only what changed since its last frame; on the real game
// screen, through a whole swipe (the line growing and its tail following the finger, letters
// lighting up, the word found and its animations), a window opening and text changing, every
// frame must be byte for byte the frame a renderer drawing everything gives.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene_drawer.h"
#include "engine/widgets.h"
#include "platform/desktop/sdl_renderer.h"
#include "screens/game_screen_fixture.h"
#include "ui/palette.h"

namespace Lumora {
namespace {

std::string FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct KeptFrames : GameScreenFixture {
  std::unique_ptr<SdlRenderer> kept = Offscreen(true), whole = Offscreen(false);
  int compared = 0;

  static std::unique_ptr<SdlRenderer> Offscreen(bool keeping) {
    auto renderer = SdlRenderer::CreateOffscreen(LogicalScreen::kWidth, LogicalScreen::kHeight,
                                                 Settings::Current().contentDir / "fonts");
    if (renderer) renderer->SetKeepingFrames(keeping);
    return renderer;
  }
  // Steps and draws n frames both ways, presenting each; compares after every one.
  void DrawnFrames(int n) {
    for (int i = 0; i < n; ++i) {
      engine.Step(kFrame);
      for (SdlRenderer* renderer : {kept.get(), whole.get()}) {
        SceneDrawer::Draw(engine, *renderer, Palette::kBackground);
        renderer->Present();
      }
      const UniqueSurface a = kept->ReadPixels(), b = whole->ReadPixels();
      ASSERT_TRUE(a && b);
      ASSERT_EQ(std::memcmp(a->pixels, b->pixels, static_cast<std::size_t>(a->pitch * a->h)), 0)
          << "frame " << compared;
      ++compared;
    }
  }
};

TEST_F(KeptFrames, EveryFrameOfASwipeIsTheFrameDrawnWhole) {
  ASSERT_TRUE(kept && whole);
  engine.SetRenderer(kept.get());
  OpenLevel(0, 0, 0);
  DrawnFrames(30);
  const std::vector<int> slots = SlotsFor(WordRegion::instance->answers.front());
  const Vec2 start = SlotOnScreen(slots.front());
  engine.input().Push(PointerDown{start.x, start.y});
  DrawnFrames(1);
  for (std::size_t k = 1; k < slots.size(); ++k) {
    // The finger on its way to the next letter, a few pixels a frame.
    const Vec2 from = SlotOnScreen(slots[k - 1]), to = SlotOnScreen(slots[k]);
    for (int step = 1; step <= 6; ++step) {
      const Vec2 p = from + (to - from) * (static_cast<float>(step) / 6.f);
      engine.input().Push(PointerMove{p.x, p.y});
      DrawnFrames(1);
    }
  }
  const Vec2 end = SlotOnScreen(slots.back());
  engine.input().Push(PointerUp{end.x, end.y});
  DrawnFrames(120);
  EXPECT_EQ(FoundRows(), 1);
  // A label whose text changes, over everything else.
  GameObject* note = engine.CreateObject("Clock");
  note->size = {2, 1};
  auto* label = note->AddComponent<TextLabel>();
  for (const char* text : {"0:59", "0:58", "0:58", "10:00"}) {
    label->text = text;
    DrawnFrames(2);
  }

  const std::filesystem::path dir = std::filesystem::temp_directory_path();
  const auto a = dir / "lumora_kept_frames.png", b = dir / "lumora_whole_frames.png";
  ASSERT_TRUE(kept->SavePng(a));
  ASSERT_TRUE(whole->SavePng(b));
  EXPECT_FALSE(FileBytes(a).empty());
  EXPECT_EQ(FileBytes(a), FileBytes(b));
  std::filesystem::remove(a);
  std::filesystem::remove(b);
  engine.SetRenderer(nullptr);
}

}  // namespace
}  // namespace Lumora
