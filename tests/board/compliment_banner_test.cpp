#include <gtest/gtest.h>

#include "board/compliment.h"
#include "board/praise_art.h"
#include "platform/animator.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/widgets.h"

namespace Lumora {
namespace {

constexpr float FRAME = 1.f / 60.f;

class ComplimentTest : public ::testing::Test {
 protected:
  ComplimentTest() {
    compliment = Compliment::Create(engine.CreateObject("Canvas"), 240, 560);
    engine.Step(FRAME);
  }
  void Seconds(float s) {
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
  Seconds(0.65f);
  EXPECT_TRUE(compliment->IsAvailable2Show());
  engine.Step(FRAME);
  EXPECT_FLOAT_EQ(Alpha(), 0.f);
}

TEST_F(ComplimentTest, NotRestartedWhileOnePlays) {
  compliment->Show(Compliment::Type::Great);
  Seconds(0.5f);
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
  for (int i = 0; i < 200; ++i) {
    compliment->ShowRandom();
    ASSERT_GE(compliment->ShownIndex(), 0);
    ASSERT_LT(compliment->ShownIndex(), 7);
    seen[static_cast<size_t>(compliment->ShownIndex())] = true;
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

}  // namespace
}  // namespace Lumora
