// A level's stars: earned by the hints it took, shown with its time and bonus words on the win
// card, kept (the best of them) per level and shown on the city's level grid.
#include <string>

#include "engine/widgets.h"
#include "game_screen_fixture.h"
#include "screens/game_economy.h"
#include "screens/levels_screen.h"
#include "screens/win_dialog.h"
#include "storage/level_stars.h"
#include "storage/prefs.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_look.h"

namespace Lumora {
namespace {

struct LevelStarsTest : GameScreenFixture {
  void Hints(int count) {
    for (int i = 0; i < count; ++i) {
      Click(*engine.Find(GameEconomy::kHintButtonName));
      Frames(30);
    }
  }
  void Solve() {
    for (const std::string& answer : WordRegion::instance->answers) {
      if (Controller()->IsComplete()) break;
      Drag(SlotsFor(answer));
      Frames(20);
    }
    ASSERT_TRUE(Controller()->IsComplete());
    Frames(static_cast<int>(GameScreenController::kPanelDelay * 60) + 40);
    ASSERT_TRUE(DialogController::instance->IsDialogShowing(DialogType::Win));
  }
  std::string Figure(const char* name) const {
    GameObject* card = DialogController::instance->current->gameObject().FindChild(DialogLook::kCardName);
    return card->FindChild(name)->FindChild("Value")->GetComponent<TextLabel>()->text;
  }
  int GridStars(int level, const char* kind) const {
    int count = 0;
    for (const GameObject* child : engine.Find("Level" + std::to_string(level))->children())
      count += child->name == kind ? 1 : 0;
    return count;
  }
};

TEST(LevelStarsRule, HintsDecideTheStars) {
  struct Case {
    int hints, stars;
  };
  for (const Case c : {Case{0, 3}, Case{1, 2}, Case{2, 2}, Case{3, 1}, Case{9, 1}})
    EXPECT_EQ(LevelStars::ForHints(c.hints), c.stars) << c.hints << " hints";
}

TEST_F(LevelStarsTest, TheWinCardTellsTheLevelAndTheGridKeepsItsBestStars) {
  OpenLevel(0, 0, 0);
  Frames(125 * 60);  // a little over two minutes on the level's clock
  Solve();
  EXPECT_EQ(Figure(WinDialog::kHintsFigure), "0");
  EXPECT_EQ(Figure(WinDialog::kBonusFigure), "0");
  EXPECT_EQ(Figure(WinDialog::kTimeFigure).substr(0, 2), "2:");
  EXPECT_EQ(LevelStars::Of(0, 0, 0), 3);

  // The second level with three hints earns one star; a replay without hints makes it three,
  // and a later replay with hints cannot take them away.
  OpenLevel(0, 0, 1);
  Hints(3);
  Solve();
  EXPECT_EQ(Figure(WinDialog::kHintsFigure), "3");
  EXPECT_EQ(LevelStars::Of(0, 0, 1), 1);
  SceneFlow::ShowLevels(engine);
  Settle();
  EXPECT_EQ(GridStars(0, LevelsScreen::kEarnedStarName), 3);
  EXPECT_EQ(GridStars(1, LevelsScreen::kEarnedStarName), 1);
  EXPECT_EQ(GridStars(1, LevelsScreen::kUnearnedStarName), 2);
  EXPECT_EQ(GridStars(2, LevelsScreen::kEarnedStarName), 0);  // not won yet

  OpenLevel(0, 0, 1);
  Solve();
  EXPECT_EQ(Figure(WinDialog::kHintsFigure), "0");  // this visit's hints, not the level's first win's
  EXPECT_EQ(LevelStars::Of(0, 0, 1), 3);
  OpenLevel(0, 0, 1);
  Hints(1);
  Solve();
  EXPECT_EQ(LevelStars::Of(0, 0, 1), 3);
}

}  // namespace
}  // namespace Lumora
