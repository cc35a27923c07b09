// A cell's letter flying in from the word preview, its pop, and the curve it follows.
#include <algorithm>
#include <cmath>

#include "board/level/cutils_geometry.h"
#include "board_fixture.h"
#include "engine/tween.h"

namespace Lumora::BoardTest {
namespace {

class CellTest : public BoardFixture {
 protected:
  void SetUp() override {
    Load("stone");
    cell = Row(0)->cells[2];
    label = &cell->letterText->gameObject();
  }
  Cell* cell = nullptr;
  GameObject* label = nullptr;
};

TEST_F(CellTest, LetterFliesFromThePreviewAndLandsExactlyBackInItsCell) {
  const Vec3 home = label->localPosition;
  const Vec3 restingScale = label->localScale;
  const Vec3 from = preview->gameObject().WorldPosition();
  const Vec3 to = cell->gameObject().WorldPosition();

  cell->Animate();
  EXPECT_EQ(cell->letterText->text, "O");
  EXPECT_EQ(cell->LetterTMPro->text, "O");
  // The cell keeps its empty face until the letter lands; the letter flies on a disc
  // drawn under it, so it reads over the blue background and the cream cells alike.
  EXPECT_FALSE(cell->WoodenSprite->gameObject().activeSelf());
  EXPECT_TRUE(cell->emptySprite->gameObject().activeSelf());
  EXPECT_EQ(label->parent(), monoUtils->textFlyTransform);
  const auto& flying = monoUtils->textFlyTransform->children();
  ASSERT_EQ(flying.size(), 2u);
  EXPECT_EQ(flying.front()->name, "LetterChip");
  EXPECT_EQ(flying.back(), label);
  EXPECT_NEAR(Vec3::Distance(label->WorldPosition(), from), 0.f, 1e-4f);
  EXPECT_EQ(label->localScale, preview->text->gameObject().localScale);

  // On its way it bends to the right of the straight line from the preview to the cell.
  const Vec3 d = to - from;
  float mostRight = 0;
  for (int frame = 0; frame < 11; ++frame) {
    engine.Step(FRAME);
    const Vec3 p = label->WorldPosition() - from;
    mostRight = std::min(mostRight, d.x * p.y - d.y * p.x);  // negative cross = right side
  }
  EXPECT_LT(mostRight / d.Length(), -0.1f);

  EXPECT_NEAR(Vec3::Distance(flying.front()->WorldPosition(), label->WorldPosition()), 0.f, 1e-4f);

  StepSeconds(0.6f);
  EXPECT_TRUE(cell->WoodenSprite->gameObject().activeSelf());
  EXPECT_FALSE(cell->emptySprite->gameObject().activeSelf());
  EXPECT_TRUE(monoUtils->textFlyTransform->children().empty());  // the disc went with the landing
  EXPECT_EQ(label->parent(), &cell->gameObject());
  EXPECT_EQ(label->localPosition, home);
  EXPECT_EQ(label->localScale, restingScale);
  EXPECT_EQ(cell->originLetterScale, restingScale);
  EXPECT_FALSE(cell->IsAnimating());
  EXPECT_FALSE(Tweens::IsTweening(*label));
}

TEST_F(CellTest, LetterPopsToThirtyPercentLargerAfterLanding) {
  cell->Animate();
  float largest = 0;
  double landedAt = -1;
  for (int frame = 0; frame < 60; ++frame) {
    engine.Step(FRAME);
    if (landedAt < 0 && label->parent() == &cell->gameObject()) landedAt = engine.clock().time();
    largest = std::max(largest, label->localScale.x);
  }
  EXPECT_NEAR(landedAt, Cell::FLY_SECONDS, 1.5 * FRAME);
  EXPECT_NEAR(largest, Cell::POP_SCALE * cell->originLetterScale.x, 0.02f);
  EXPECT_EQ(label->localScale, cell->originLetterScale);
}

TEST_F(CellTest, PopAloneGrowsAndReturnsWithoutLeavingTheCell) {
  cell->ShowTextInBegining();
  cell->Pop();
  float largest = 0;
  for (int frame = 0; frame < 30; ++frame) {
    engine.Step(FRAME);
    EXPECT_EQ(label->parent(), &cell->gameObject());
    largest = std::max(largest, label->localScale.x);
  }
  EXPECT_NEAR(largest, Cell::POP_SCALE, 0.02f);
  EXPECT_EQ(label->localScale, (Vec3{1, 1, 1}));
}

TEST_F(CellTest, FlyInStartedMidPopKeepsTheRestingScale) {
  cell->ShowTextInBegining();
  cell->Pop();
  StepSeconds(0.1f);
  ASSERT_GT(label->localScale.x, 1.05f);
  cell->Animate();
  EXPECT_EQ(cell->originLetterScale, (Vec3{1, 1, 1}));
  StepSeconds(0.8f);
  EXPECT_EQ(label->localScale, (Vec3{1, 1, 1}));
  EXPECT_EQ(label->parent(), &cell->gameObject());
}

TEST_F(CellTest, LetterInFlightGoesWithItsBoard) {
  cell->Animate();
  engine.Step(FRAME);
  ASSERT_EQ(label->parent(), monoUtils->textFlyTransform);
  engine.Destroy(boardObject);
  engine.Step(FRAME);
  EXPECT_TRUE(monoUtils->textFlyTransform->children().empty());
  StepSeconds(0.5f);  // nothing calls back into the destroyed cell
}

struct MiddleCase {
  Vec3 from, to;
  float offset;
  Vec3 expected;
};

class MiddlePointTest : public ::testing::TestWithParam<MiddleCase> {};

TEST_P(MiddlePointTest, MidpointPushedAlongTheLeftNormal) {
  const MiddleCase& c = GetParam();
  const Vec3 p = CUtils::GetMiddlePoint(c.from, c.to, c.offset);
  EXPECT_NEAR(p.x, c.expected.x, 1e-5f);
  EXPECT_NEAR(p.y, c.expected.y, 1e-5f);
  EXPECT_NEAR(p.z, c.expected.z, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MiddlePointTest,
    ::testing::Values(MiddleCase{{0, 0, 0}, {2, 0, 0}, -0.3f, {1, -0.3f, 0}},  // right of +x is -y
                      MiddleCase{{0, 0, 0}, {2, 0, 0}, 0.4f, {1, 0.4f, 0}},
                      MiddleCase{{0, 0, 0}, {0, 4, 0}, -0.3f, {0.3f, 2, 0}},
                      MiddleCase{{1, 1, 90}, {4, 5, 90}, -0.5f, {2.5f + 0.4f, 3 - 0.3f, 90}},
                      MiddleCase{{1, 1, 0}, {1, 1, 0}, -0.3f, {1, 1, 0}}));  // no direction: plain midpoint

}  // namespace
}  // namespace Lumora::BoardTest
