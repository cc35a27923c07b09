// The ruby fly: sprites from a reward to the balance, one ruby each as they land, and every
// promised ruby paid exactly once whatever happens to the sprites on the way.
#include <algorithm>
#include <cmath>

#include "engine/renderer.h"
#include "engine/scene_drawer.h"
#include "engine/sorting_layer.h"
#include "rewards/currency/flying_ruby_drevak.h"
#include "rewards/currency/promised_rubies.h"
#include "rewards/currency/win_animarion_sounds.h"
#include "rewards/currency/win_animation_controller.h"
#include "rewards_fixture.h"
#include "ui/palette.h"

namespace Lumora::RewardsTest {
namespace {

using CoinFlyTest = RewardsFixture;

// Remembers the colour of every filled shape, in drawing order.
class ColourRecorder : public Renderer {
 public:
  // Position in this list is the drawing order, so a larger index means painted later and
  // therefore on top.
  std::vector<Color> fills;
  int Width() const override { return 480; }
  int Height() const override { return 800; }
  void Clear(Color) override {}
  void FillRect(const RectF&, Color c, float, float) override { fills.push_back(c); }
  void FillCircle(Vec2, float, Color c) override { fills.push_back(c); }
  void StrokeCircle(Vec2, float, float, Color) override {}
  void DrawPolyline(const std::vector<Vec2>&, float, Color) override {}
  void FillPolygon(const std::vector<Vec2>&, Color c) override { fills.push_back(c); }
  void DrawText(std::string_view, Vec2, const TextStyle&) override {}
  Vec2 MeasureText(std::string_view, float, bool) override { return {}; }
  void Present() override {}
  bool SavePng(const std::filesystem::path&) override { return false; }
  // Gives the first exact match, or -1 when the colour was not filled at all.
  long IndexOf(Color c) const {
    const auto it = std::find(fills.begin(), fills.end(), c);
    return it == fills.end() ? -1 : it - fills.begin();
  }
};

// The pointers are good only until a step lands a sprite, so callers ask again after each frame.
std::vector<GameObject*> Sprites(Engine& engine) {
  std::vector<GameObject*> sprites;
  for (GameObject* root : engine.Roots())
    if (root->name == CoinFlyController::FLY_LAYER_NAME)
      for (GameObject* child : root->children()) sprites.push_back(child);
  return sprites;
}

TEST_F(CoinFlyTest, FlyingNoRubiesCreatesNoSpriteAndCreditsNothing) {
  flyController->FlyRubies(reward, 0, 0.5f);
  StepSeconds(2);
  EXPECT_EQ(InFlight(), 0);
  EXPECT_EQ(CurrencyController::GetBalance(), 50);
  EXPECT_EQ(PromisedRubies::Pending(), 0);
}

TEST_F(CoinFlyTest, SevenSpritesPayOneRubyEachAsTheyLandTheFirstTwo75msApart) {
  int increases = 0;
  // A credit of exactly one adds 1 and a credit of another size adds 100, so a single lump of 7
  // would give 100 instead of the 7 expected below.
  CurrencyController::onBallanceIncreased.Subscribe([&](int v) { increases += v == 1 ? 1 : 100; });
  flyController->FlyRubies(reward, 7, 0);
  EXPECT_TRUE(CoinFlyController::IsRubyFlying);
  EXPECT_EQ(InFlight(), 1);  // the first leaves at once
  // All seven are promised by the call itself, although only one sprite exists yet.
  EXPECT_EQ(PromisedRubies::Pending(), 7);
  const double first = engine.clock().time();
  double second = -1;
  while (InFlight() < 2) engine.Step(FRAME);
  second = engine.clock().time();
  // Sprites leave on frame steps, so the measured gap may be off by up to one frame.
  EXPECT_NEAR(second - first, CoinFlyController::SPAWN_INTERVAL, FRAME);
  EXPECT_EQ(CurrencyController::GetBalance(), 50);  // nothing has landed yet

  StepUntilLanded();
  EXPECT_EQ(CurrencyController::GetBalance(), 57);
  EXPECT_EQ(increases, 7);  // one ruby per landing, never a lump
  EXPECT_EQ(BalanceText(), "57");
  EXPECT_EQ(Count(CoinFlyController::FINISH_SOUND), 7);
  EXPECT_FALSE(CoinFlyController::IsRubyFlying);
  EXPECT_EQ(PromisedRubies::Pending(), 0);
  EXPECT_FALSE(store->HasKey("rubies_in_flight"));
}

TEST_F(CoinFlyTest, ASpriteFliesStraightToTheBalanceInAboutHalfItsTotalTimeAndSwellsHalfway) {
  flyController->FlyRubies(reward, 1, 0);
  GameObject* sprite = Sprites(engine).front();
  ASSERT_NE(sprite->GetComponent<FlyingRubyDrevak>(), nullptr);
  // Both ends are read before the first step, while the sprite is still at its start; the line
  // check below relies on them.
  const Vec3 start = sprite->WorldPosition(), end = balance->WorldPosition();
  const float initial = sprite->localScale.x;
  float peak = initial;
  int frames = 0;
  // Landed once the sprite has left the fly layer: a landed sprite is freed, so it is looked
  // for there rather than asked.
  const auto flying = [&] {
    // Only the address is compared; the sprite is not dereferenced, because it may already be
    // freed.
    const std::vector<GameObject*> now = Sprites(engine);
    return std::find(now.begin(), now.end(), sprite) != now.end();
  };
  while (flying() && frames < 600) {
    engine.Step(FRAME);
    ++frames;
    // The step may just have landed and freed the sprite, so its scale and position must not be
    // read before this second check.
    if (!flying()) break;
    peak = std::max(peak, sprite->localScale.x);
    // On the straight line from start to end, whatever the frame.
    const Vec3 p = sprite->WorldPosition();
    // The cross product of start-to-end and start-to-sprite is zero exactly when the sprite lies
    // on the line through both points.
    const float cross = (end.x - start.x) * (p.y - start.y) - (end.y - start.y) * (p.x - start.x);
    EXPECT_NEAR(cross, 0, 1e-3f);
  }
  // The counter moves twice per frame: TotalTime / 2 of flight, plus the landing frame.
  EXPECT_NEAR(frames, std::ceil(1.2f / 2 / FRAME) + 1, 2);
  // The scale is sampled once per frame and can miss the exact top, hence the tolerance of 5% of
  // the initial size.
  EXPECT_NEAR(peak, initial * 1.6f, initial * 0.05f);
  EXPECT_EQ(CurrencyController::GetBalance(), 51);
}

TEST_F(CoinFlyTest, LeavingTheScreenMidFlightPaysEveryPromisedRubyAtOnce) {
  flyController->FlyRubies(reward, 20, 0);
  // A flight lasts about 0.6 s, so 0.75 s lets the first rubies land while others are still
  // waiting. The three asserts below confirm that mix, without which the test would not cover all
  // three states.
  StepSeconds(0.75f);  // some landed, some in the air, some not launched
  const int landed = CurrencyController::GetBalance() - 50;
  ASSERT_GT(landed, 0);
  ASSERT_GT(InFlight(), 0);
  ASSERT_GT(flyController->Unlaunched(), 0);
  engine.LoadScene("Next", [](Engine&) {});
  // One frame is enough for the whole debt: 50 + 20 = 70, whatever share had already landed.
  engine.Step(FRAME);
  EXPECT_EQ(CurrencyController::GetBalance(), 70);
  // Longer than a flight, so a leftover sprite or launch that paid again would show up here.
  StepSeconds(2);
  EXPECT_EQ(CurrencyController::GetBalance(), 70);  // and nothing twice
  EXPECT_EQ(PromisedRubies::Pending(), 0);
  EXPECT_EQ(flyController->Unlaunched(), 0);
}

TEST_F(CoinFlyTest, QuittingMidFlightPaysTheRest) {
  flyController->FlyRubies(reward, 6, 0.2f);
  // The first ruby leaves after 0.2 s and has flown for only about 0.15 s by now, so none has
  // landed and all six are still owed.
  StepSeconds(0.35f);
  // From here on neither the engine nor its objects may be touched; the checks use static calls
  // only.
  ownedEngine.reset();  // the game ends: every object goes
  EXPECT_EQ(CurrencyController::GetBalance(), 56);
  EXPECT_EQ(PromisedRubies::Pending(), 0);
}

TEST_F(CoinFlyTest, AScreenWithoutABalancePaysAtOnce) {
  engine.Destroy(balance);
  engine.Step(FRAME);
  flyController->FlyRubies(reward, 4, 0);
  // No step follows the call, so the four rubies must have been credited inside FlyRubies itself.
  EXPECT_EQ(InFlight(), 0);
  EXPECT_EQ(CurrencyController::GetBalance(), 54);
}

TEST_F(CoinFlyTest, ASecondControllerRemovesItselfAndTheFirstSurvivesSceneLoads) {
  CoinFlyController::Create(engine, RubyTemplates::MakeFlyingRuby);
  engine.Step(FRAME);
  EXPECT_EQ(CoinFlyController::GetInstance(), flyController);
  // The next scene builds a screen of its own, which gives the surviving controller a balance to
  // fly to.
  engine.LoadScene("Next", [this](Engine&) { BuildScreen(); });
  engine.Step(FRAME);
  EXPECT_EQ(CoinFlyController::GetInstance(), flyController);
  EXPECT_EQ(engine.FindFirst<CoinFlyController>(), flyController);
  // The instance checks alone would not show that the controller still works after the load; this
  // flight does, with 50 + 2 = 52.
  flyController->FlyRubies(reward, 2, 0);
  StepUntilLanded();
  EXPECT_EQ(CurrencyController::GetBalance(), 52);
}

TEST_F(CoinFlyTest, TheRubiesDrawAboveTheDialogsAndTheOverlay) {
  // A near-black used as a marker, so that the cover can be found among the recorded fills by
  // colour alone.
  constexpr Color kDialog{0.01f, 0.02f, 0.03f, 1};
  GameObject* cover = UiBuilder::MakePanel(canvas, "Cover", {240, 400}, {480, 800}, kDialog, 0);
  cover->sortingLayer = SortingLayer::Overlay;  // the highest layer under the rubies
  flyController->FlyRubies(reward, 1, 0);
  ColourRecorder recorder;
  SceneDrawer::Draw(engine, recorder, {0, 0, 0, 1});
  ASSERT_GE(recorder.IndexOf(kDialog), 0);
  // The balance's own gem is drawn under the dialog; the flying one after it.
  const long dialogAt = recorder.IndexOf(kDialog);
  // IndexOf would stop at the balance's gem, which has the same colour and is drawn earlier, so
  // this search keeps the last match.
  long lastRuby = -1;
  for (long i = 0; i < static_cast<long>(recorder.fills.size()); ++i)
    if (recorder.fills[i] == Palette::kRubyLight) lastRuby = i;
  EXPECT_GT(lastRuby, dialogAt);
}

TEST_F(CoinFlyTest, TheBalanceLabelFollowsEveryChangeAndStopsListeningWhenItGoes) {
  EXPECT_EQ(BalanceText(), "50");
  // Counted while the label is alive and compared relatively, so other listeners do not disturb
  // the check.
  const size_t listeners = CurrencyController::onBalanceChanged.ListenerCount();
  EXPECT_TRUE(CurrencyController::DebitBalance(8));
  EXPECT_EQ(BalanceText(), "42");
  engine.Destroy(balance);
  engine.Step(FRAME);
  EXPECT_EQ(CurrencyController::onBalanceChanged.ListenerCount(), listeners - 1);
}

TEST_F(CoinFlyTest, TheRewardPanelFliesItsRubiesHalfASecondLaterAndWobbles) {
  auto* panel = reward->AddComponent<WinAnimationController>();
  panel->ItemImage = reward;
  panel->AmountText = UiBuilder::MakeLabel(reward, "Amount", "", {0, -40}, {80, 30}, 20, {0, 0, 0, 1});
  panel->SetAmountText("x3");
  EXPECT_EQ(panel->AmountText->text, "x3");
  GameObject* gem = RubyTemplates::MakeRuby(canvas, 40);
  // ItemImage is the reward itself here, so the gem's look must arrive in the reward's own Image.
  panel->SetImageSprite(*gem);
  EXPECT_TRUE(static_cast<bool>(reward->GetComponent<Image>()->paint));
  auto* wobble = reward->AddComponent<WinAnimarionSounds>();
  panel->ShowRubyFly(3);
  // 0.45 s and then 0.55 s lie on either side of the half-second delay: no sprite before it, one
  // just after.
  StepSeconds(0.45f);
  EXPECT_EQ(InFlight(), 0);
  StepSeconds(0.1f);
  EXPECT_EQ(InFlight(), 1);
  wobble->PlayWobbleSound();
  EXPECT_EQ(Count(WinAnimarionSounds::WOBBLE_SOUND), 1);
  StepUntilLanded();
  EXPECT_EQ(CurrencyController::GetBalance(), 53);
}

TEST_F(CoinFlyTest, APanelClosedBeforeItsRubiesLeaveStillPaysThem) {
  auto* panel = reward->AddComponent<WinAnimationController>();
  panel->ItemImage = reward;
  panel->ShowRubyFly(4);
  // Still short of the half second, so no ruby has left. The panel is a component of the reward
  // and goes with it, so the payment must not depend on either of them staying alive.
  StepSeconds(0.2f);
  engine.Destroy(reward);
  StepUntilLanded();
  EXPECT_EQ(CurrencyController::GetBalance(), 54);
}

}  // namespace
}  // namespace Lumora::RewardsTest
