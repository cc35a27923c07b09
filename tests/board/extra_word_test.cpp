// The bonus-word collector: a new bonus word flies into the bonus button and counts once per
// level; the glow shows when the progress reaches the target; a repeat shows a short message.
#include "board/bonus/extra_progress.h"
#include "board_fixture.h"
#include "ui/ui_builder.h"

namespace Lumora::BoardTest {
namespace {

class ExtraWordTest : public BoardFixture {
 protected:
  ExtraWordTest() {
    monoUtils->letter = [](GameObject* parent) {
      return &UiBuilder::MakeLabel(parent, "FlyingWord", "", {0, 0}, {200, 30}, 12, {1, 1, 1, 1})->gameObject();
    };
    // A collector with its button, light, glow and message, as the game screen has.
    engine.Destroy(&extraWord->gameObject());
    holder = engine.CreateObject("BonusWords", canvas);
    holder->localPosition = {48, 150, 0};
    button = UiBuilder::MakePanel(holder, "BonusButton", {0, 0}, {56, 56}, {1, 1, 1, 1}, 28);
    light = UiBuilder::MakePanel(holder, "Light", {0, 0}, {80, 80}, {1, 1, 1, 0.5f}, 0);
    light->SetActive(false);
    glow = UiBuilder::MakePanel(holder, "Glow", {0, 0}, {90, 90}, {1, 1, 0, 0.5f}, 45);
    message = engine.CreateObject("Message", canvas);
    message->AddComponent<CanvasGroup>();
    GameObject* begin = engine.CreateObject("Begin", canvas);
    begin->localPosition = {240, 345, 0};
    collector = holder->AddComponent<ExtraWord>();
    collector->beginPoint = begin;
    collector->endPoint = button;
    collector->lightEffect = light;
    collector->lightOpenEffect = glow;
    collector->existMessage = message;
    engine.Step(FRAME);
  }
  GameObject* FlyingWord() const { return engine.Find("FlyingWord"); }
  float MessageAlpha() const { return message->GetComponent<CanvasGroup>()->alpha; }

  GameObject *holder = nullptr, *button = nullptr, *light = nullptr, *glow = nullptr, *message = nullptr;
  ExtraWord* collector = nullptr;
};

TEST_F(ExtraWordTest, TheFifthWordOfFiveLightsTheGlowWhenItLands) {
  Prefs::SetExtraProgress(4);
  Load("tea|eat|ate|seat", "sea|set");
  collector->UpdateUI();
  EXPECT_FALSE(glow->activeSelf());
  Spell("SEA");
  EXPECT_EQ(Prefs::ExtraProgress(), 5);  // counted at once
  EXPECT_EQ(Prefs::TotalExtraAdded(), 1);
  EXPECT_FALSE(glow->activeSelf());  // shown as the word arrives
  StepSeconds(0.25f);
  EXPECT_FALSE(glow->activeSelf());
  StepSeconds(0.1f);
  EXPECT_TRUE(glow->activeSelf());
  EXPECT_FALSE(light->activeSelf());  // the glow says it; no flash on top
}

TEST_F(ExtraWordTest, AWordFliesFromThePreviewToTheButtonFlashesTheLightAndFades) {
  Load("tea|eat|ate|seat", "sea|set");
  Spell("SET");
  GameObject* word = FlyingWord();
  ASSERT_NE(word, nullptr);
  auto* label = word->GetComponent<TextLabel>();
  EXPECT_EQ(label->text, "SET");
  EXPECT_FLOAT_EQ(label->fontSize, ExtraWord::WORD_FONT_SIZE);
  EXPECT_EQ(word->parent(), monoUtils->textFlyTransform);
  EXPECT_LT(Vec3::Distance(word->WorldPosition(), collector->beginPoint->WorldPosition()), 1e-3f);
  StepSeconds(0.3f);
  EXPECT_LT(Vec3::Distance(word->WorldPosition(), button->WorldPosition()), 1e-3f);
  EXPECT_TRUE(light->activeSelf());
  StepSeconds(0.2f);
  EXPECT_LT(light->localRotation, 0.f);
  StepSeconds(0.25f);
  EXPECT_FALSE(light->activeSelf());
  EXPECT_NEAR(light->localRotation, ExtraWord::LIGHT_TURN_DEGREES, 0.01f);
  EXPECT_EQ(FlyingWord(), nullptr);  // faded out and gone 0.3 s after landing
}

TEST_F(ExtraWordTest, TheSameWordCountsInTwoLevelsButOnceInOne) {
  Load("tea|eat|ate|seat", "sea|set");
  Spell("SEA");
  EXPECT_EQ(Prefs::ExtraProgress(), 1);
  // Another level (an old one, replayed): a fresh collector for it.
  SetCurrent({0, 0, 0});
  GameState::currentLevel = 5;
  engine.Destroy(holder);
  engine.Step(FRAME);
  auto* other = engine.CreateObject("BonusWords", canvas)->AddComponent<ExtraWord>();
  engine.Step(FRAME);
  other->ProcessWorld("SEA");
  EXPECT_EQ(Prefs::ExtraProgress(), 2);
  EXPECT_EQ(Prefs::TotalExtraAdded(), 2);
  other->ProcessWorld("SEA");
  EXPECT_EQ(Prefs::ExtraProgress(), 2);
  EXPECT_EQ(Prefs::GetExtraWords(0, 0, 0), (std::vector<std::string>{"SEA"}));
  EXPECT_EQ(Prefs::GetExtraWords(0, 0, 5), (std::vector<std::string>{"SEA"}));
}

TEST_F(ExtraWordTest, WordsAreKeptForTheLevelTheCollectorStartedOnEvenAfterTheStateMovesOn) {
  Load("tea|eat|ate|seat", "sea|set");
  GameState::currentLevel = 1;  // the win advances the state while the screen still shows
  Spell("SEA");
  EXPECT_EQ(Prefs::GetExtraWords(0, 0, 0), (std::vector<std::string>{"SEA"}));
  EXPECT_TRUE(Prefs::GetExtraWords(0, 0, 1).empty());
}

TEST_F(ExtraWordTest, ARepeatFadesTheMessageInHoldsItAndFadesItOutOnce) {
  Load("tea|eat|ate|seat", "sea|set");
  Spell("SEA");
  StepSeconds(1);
  EXPECT_FALSE(message->activeSelf());
  Spell("SEA");
  EXPECT_TRUE(collector->isMessageShowing);
  EXPECT_TRUE(message->activeSelf());
  EXPECT_FLOAT_EQ(MessageAlpha(), 0.f);
  EXPECT_EQ(FlyingWord(), nullptr);
  StepSeconds(0.15f);
  const float rising = MessageAlpha();
  EXPECT_GT(rising, 0.f);
  EXPECT_LT(rising, 1.f);
  Spell("SEA");  // while it shows: ignored, nothing starts over
  EXPECT_GE(MessageAlpha(), rising);
  StepSeconds(0.2f);
  EXPECT_FLOAT_EQ(MessageAlpha(), 1.f);
  StepSeconds(0.4f);
  EXPECT_FLOAT_EQ(MessageAlpha(), 1.f);  // held 0.5 s
  StepSeconds(0.25f);
  EXPECT_LT(MessageAlpha(), 1.f);
  StepSeconds(0.2f);
  EXPECT_FLOAT_EQ(MessageAlpha(), 0.f);
  EXPECT_FALSE(collector->isMessageShowing);
  EXPECT_TRUE(message->activeSelf());  // left on, at opacity 0
  EXPECT_EQ(Prefs::ExtraProgress(), 1);
}

}  // namespace
}  // namespace Lumora::BoardTest
