/*
 * Drives the pill that shows the word being swiped, from selected slots to text, width, colour and
 * fade. Each test builds a fresh engine and preview with the letters CATS and four distinct
 * colours, then reads the results from the preview's components. Visibility has two separate
 * layers: the content object's active flag and its CanvasGroup alpha. Fades are tweens, so they
 * advance only when the engine is stepped.
 */
#include <gtest/gtest.h>

#include "board/level/game_config.h"
#include "board/swipe/text_preview.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/tween.h"
#include "engine/widgets.h"

namespace Lumora {
namespace {

constexpr float FRAME = 1.f / 60.f;

class TextPreviewTest : public ::testing::Test {
 protected:
  TextPreviewTest() {
    // Config is static and outlives the test, so it is reset here and again in the destructor;
    // otherwise the right-to-left setting would leak into other tests.
    ConfigController::Config = GameConfig{};
    canvas = engine.CreateObject("Canvas");
    preview = TextPreview::Create(canvas, {240, 345, 0}, 56);
    preview->word = "CATS";
    preview->answerColor = Color::Rgb(0, 200, 0);
    preview->wrongColor = Color::Rgb(200, 0, 0);
    preview->existColor = Color::Rgb(0, 0, 200);
    preview->defaultColor = Color::Rgb(255, 255, 255);
  }
  ~TextPreviewTest() override { ConfigController::Config = GameConfig{}; }
  float Alpha() const { return preview->content->GetComponent<CanvasGroup>()->alpha; }
  Color Background() const { return preview->backgroundRT->GetComponent<Image>()->color; }
  void Seconds(float s) {
    // Adding 0.5 rounds to the nearest frame: 0.2 s is 12 frames even if the float division lands
    // just under 12.
    for (int i = 0; i < static_cast<int>(s / FRAME + 0.5f); ++i) engine.Step(FRAME);
  }

  Engine engine;
  GameObject* canvas = nullptr;
  TextPreview* preview = nullptr;
};

TEST_F(TextPreviewTest, IsThePublishedInstance) { EXPECT_EQ(TextPreview::instance, preview); }

TEST_F(TextPreviewTest, SelectedSlotsBecomeTextAndThePillFitsIt) {
  // Indexes point into CATS, so 3, 1, 0 reads S, A, C; right-to-left mode reverses the same
  // selection to CAS.
  preview->SetIndexes({3, 1, 0});
  EXPECT_EQ(preview->GetText(), "SAC");
  EXPECT_FLOAT_EQ(preview->backgroundRT->size.x, preview->text->PreferredWidth() + 50);
  EXPECT_FLOAT_EQ(preview->backgroundRT->size.y, 56);
  const float threeLetters = preview->backgroundRT->size.x;
  preview->SetIndexes({3});
  EXPECT_LT(preview->backgroundRT->size.x, threeLetters);
}

TEST_F(TextPreviewTest, RightToLeftReadsTheSelectionBackwards) {
  ConfigController::Config.isWordRightToLeft = true;
  preview->SetIndexes({3, 1, 0});
  EXPECT_EQ(preview->GetText(), "CAS");
}

TEST_F(TextPreviewTest, ShownOnlyWhenActiveAndNotEmpty) {
  struct Case {
    std::string text;
    bool active, shown;
  };
  // One preview passes through the cases in order, so the third must hide what the second showed.
  for (const Case& c :
       {Case{"", true, false}, Case{"AB", true, true}, Case{"AB", false, false}, Case{"", false, false}}) {
    preview->SetText(c.text);
    preview->SetActive(c.active);
    EXPECT_EQ(preview->content->activeSelf(), c.shown) << "'" << c.text << "' active=" << c.active;
  }
}

TEST_F(TextPreviewTest, EachJudgementColoursTheBackground) {
  preview->SetAnswerColor();
  EXPECT_EQ(Background(), preview->answerColor);
  preview->SetWrongColor();
  EXPECT_EQ(Background(), preview->wrongColor);
  preview->SetExistColor();
  EXPECT_EQ(Background(), preview->existColor);
  preview->SetDefaultColor();
  EXPECT_EQ(Background(), preview->defaultColor);
}

TEST_F(TextPreviewTest, FadesOutOverFourTenthsOfASecondAndStaysActive) {
  preview->SetText("CAT");
  preview->SetActive(true);
  preview->FadeOut();
  Seconds(0.2f);
  EXPECT_GT(Alpha(), 0.f);
  EXPECT_LT(Alpha(), 1.f);
  Seconds(0.2f);
  // 0.2 s twice is 24 frames, the full 0.4 s; one more frame absorbs rounding in the summed time.
  engine.Step(FRAME);
  EXPECT_FLOAT_EQ(Alpha(), 0.f);
  EXPECT_TRUE(preview->content->activeSelf());
}

TEST_F(TextPreviewTest, FadeInStopsAFadeOutAtOnce) {
  preview->SetWrongColor();
  preview->FadeOut();
  Seconds(0.1f);
  preview->FadeIn();
  EXPECT_FLOAT_EQ(Alpha(), 1.f);
  EXPECT_EQ(Background(), preview->defaultColor);
  // The fade is registered on the preview's own object, although the alpha it changes belongs to
  // content.
  EXPECT_FALSE(Tweens::IsTweening(preview->gameObject()));
  // Runs past the time the old fade would have ended, to show that nothing pulls the alpha down
  // later.
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(Alpha(), 1.f);
}

}  // namespace
}  // namespace Lumora
