/*
 * Steps a praise banner through its animation frame by frame and checks when it can be shown,
 * which image it picks and what it paints. Show picks an image and starts the clip, but is ignored
 * while a clip is playing. Tests that show several banners must therefore wait for the clip to end
 * or put the animator back in its idle state first. What is painted is read by drawing the scene
 * into a recording renderer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/level/compliment.h"
#include "board/level/praise_art.h"
#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/null_renderer.h"
#include "engine/renderer.h"
#include "engine/scene_drawer.h"
#include "engine/widgets.h"

namespace Lumora {
namespace {

constexpr float FRAME = 1.f / 60.f;

class ComplimentTest : public ::testing::Test {
 protected:
  // The single step lets the idle state run once, so a test can read the alpha before stepping any
  // frames itself.
  ComplimentTest() {
    compliment = Compliment::Create(engine.CreateObject("Canvas"), 240, 560);
    engine.Step(FRAME);
  }
  void Seconds(float s) {
    // Adding 0.5 rounds to the nearest frame, so 0.6 s is 36 steps even if the float division
    // falls just short.
    for (int i = 0; i < static_cast<int>(s / FRAME + 0.5f); ++i) engine.Step(FRAME);
  }
  float Alpha() const { return compliment->gameObject().GetComponent<CanvasGroup>()->alpha; }

  Engine engine;
  Compliment* compliment = nullptr;
};

TEST_F(ComplimentTest, HasSevenPraiseImagesInTypeOrder) {
  EXPECT_EQ(compliment->sprites.size(), 7u);
  EXPECT_EQ(PraiseArt::Words(Compliment::Type::Threehit), "Three hit!");
  EXPECT_EQ(PraiseArt::Words(Compliment::Type::Welldone), "Well done!");
  EXPECT_EQ(PraiseArt::Words(Compliment::Type::Awesome), "Awesome!");
  // The static instance must be this fixture's banner, not one left by an earlier test.
  EXPECT_EQ(Compliment::instance, compliment);
}

TEST_F(ComplimentTest, ShowPlaysOnceThenReturnsToIdle) {
  EXPECT_TRUE(compliment->IsAvailable2Show());
  EXPECT_FLOAT_EQ(Alpha(), 0.f) << "hidden while idle";
  compliment->Show(Compliment::Type::Great);
  EXPECT_EQ(compliment->ShownIndex(), 3);
  EXPECT_FALSE(compliment->IsAvailable2Show());
  EXPECT_TRUE(static_cast<bool>(compliment->sRenderer->paint));
  Seconds(0.6f);
  EXPECT_FLOAT_EQ(Alpha(), 1.f) << "held in the middle";
  EXPECT_FLOAT_EQ(compliment->gameObject().localScale.x, 1.f);
  // That makes 75 frames, or 1.25 s, since Show, by which time the clip must have ended. Alpha is
  // read one frame later, after idle has had a step.
  Seconds(0.65f);
  EXPECT_TRUE(compliment->IsAvailable2Show());
  engine.Step(FRAME);
  EXPECT_FLOAT_EQ(Alpha(), 0.f);
}

TEST_F(ComplimentTest, NotRestartedWhileOnePlays) {
  compliment->Show(Compliment::Type::Great);
  Seconds(0.5f);
  // An unchanged state time shows that the clip wasn't restarted; the index alone would miss a
  // restart with the same image.
  const float elapsed = compliment->anim->StateTime();
  compliment->Show(Compliment::Type::Awesome);
  compliment->ShowRandom();
  EXPECT_EQ(compliment->ShownIndex(), 3);
  EXPECT_FLOAT_EQ(compliment->anim->StateTime(), elapsed);
  // Available again once it finished.
  Seconds(0.8f);
  compliment->Show(Compliment::Type::Awesome);
  EXPECT_EQ(compliment->ShownIndex(), 6);
}

TEST_F(ComplimentTest, ShowRandomPicksAmongAllImages) {
  std::vector<bool> seen(7, false);
  // With even, independent picks, the chance that 200 draws miss some image is about 7 *
  // (6/7)^200, far below one in a billion.
  for (int i = 0; i < 200; ++i) {
    compliment->ShowRandom();
    ASSERT_GE(compliment->ShownIndex(), 0);
    ASSERT_LT(compliment->ShownIndex(), 7);
    seen[static_cast<size_t>(compliment->ShownIndex())] = true;
    // Without this, the later ShowRandom calls would be ignored and the first image would stay.
    compliment->anim->Play(Compliment::IDLE_STATE);
  }
  for (size_t i = 0; i < seen.size(); ++i) EXPECT_TRUE(seen[i]) << "image " << i;
}

TEST_F(ComplimentTest, PopsInFromSmall) {
  compliment->Show(Compliment::Type::GoodJob);
  engine.Step(FRAME);
  EXPECT_LT(compliment->gameObject().localScale.x, 1.f);
  EXPECT_LT(Alpha(), 1.f);
}

// Records what a banner paints, so each praise image can be seen to carry its words.
class TextRecorder final : public Renderer {
 public:
  int Width() const override { return 480; }
  int Height() const override { return 800; }
  void Clear(Color) override {}
  void FillRect(const RectF&, Color, float, float) override {}
  void FillCircle(Vec2, float, Color) override {}
  void StrokeCircle(Vec2, float, float, Color) override {}
  void DrawPolyline(const std::vector<Vec2>&, float, Color) override {}
  void FillPolygon(const std::vector<Vec2>&, Color) override { ++polygons; }
  // Copies the text, because the view need not outlive the call.
  void DrawText(std::string_view text, Vec2, const TextStyle&) override { texts.emplace_back(text); }
  // Uses the null renderer's estimate, so text gets a plausible size without a font.
  Vec2 MeasureText(std::string_view utf8, float fontSize, bool) override {
    return NullRenderer::EstimateText(utf8, fontSize);
  }
  void Present() override {}
  bool SavePng(const std::filesystem::path&) override { return false; }
  std::vector<std::string> texts;
  int polygons = 0;
};

TEST_F(ComplimentTest, EachBannerPaintsItsWords) {
  for (int type = 0; type < 7; ++type) {
    // The previous banner is still playing after its half second, so Show would be ignored without
    // the return to idle.
    compliment->anim->Play(Compliment::IDLE_STATE);
    compliment->Show(static_cast<Compliment::Type>(type));
    Seconds(0.5f);
    // A fresh recorder for each type keeps the words of an earlier banner from satisfying the
    // search.
    TextRecorder recorder;
    SceneDrawer::Draw(engine, recorder, Color{});
    const std::string words(PraiseArt::Words(static_cast<Compliment::Type>(type)));
    EXPECT_NE(std::find(recorder.texts.begin(), recorder.texts.end(), words), recorder.texts.end()) << words;
    EXPECT_GT(recorder.polygons, 0) << "ribbon ends and sparkles";
  }
}

}  // namespace
}  // namespace Lumora
