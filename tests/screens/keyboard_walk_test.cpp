// Every dialog of home and of a level, walked by the keyboard alone: Tab brings the ring to each
// of its buttons in turn and round again, and Escape backs out. The level grid and the riddle's
// answers answer their keys too.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/widgets.h"
#include "game_screen_fixture.h"
#include "rewards/gifts/lucky_wheel.h"
#include "rewards/gifts/riddle_quiz.h"
#include "screens/home_screen.h"
#include "services/home_services.h"
#include "storage/prefs.h"
#include "ui/dialog.h"
#include "ui/dialog_controller.h"
#include "ui/focus_ring.h"

namespace Lumora {
namespace {

struct KeyboardWalk : GameScreenFixture {
  KeyboardWalk() {
    WritePref(PrefCatalog::PrivacyPolicyAccepted, 1);
    WritePref(PrefCatalog::UsersAgeEntered, 1);
  }
  void Key(Lumora::Key key) {
    engine.input().Push(KeyDown{key, 0});
    Frames(1);
  }
  static DialogController& Dialogs() { return *DialogController::instance; }

  // Tab goes through every widget the top dialog offers, once each, and comes back to the first;
  // Escape then closes it. Returns what the ring stood on, in order.
  std::vector<std::string> Walk(const std::string& what) {
    Frames(30);  // the card has popped in
    EXPECT_TRUE(Dialogs().IsDialogShowing()) << what;
    if (!Dialogs().IsDialogShowing()) return {};
    const size_t count = FocusRing::Order(Dialogs().current->gameObject()).size();
    EXPECT_GT(count, 0u) << what << " offers nothing to the keyboard";
    std::vector<std::string> visited;
    for (size_t i = 0; i <= count; ++i) {
      Key(Key::Tab);
      GameObject* ringed = Dialogs().focus->Focused();
      EXPECT_NE(ringed, nullptr) << what;
      if (!ringed) return visited;
      EXPECT_TRUE(Dialogs().focus->Shown()) << what;
      visited.push_back(ringed->name);
    }
    EXPECT_EQ(std::set<std::string>(visited.begin(), visited.end()).size(), count) << what;
    EXPECT_EQ(visited.front(), visited.back()) << what << ": Tab comes round again";
    Key(Key::Escape);
    Frames(30);
    EXPECT_FALSE(Dialogs().IsDialogShowing()) << what << " backs out with Escape";
    return visited;
  }
};

TEST_F(KeyboardWalk, EveryDialogOfHomeIsWalkedByKeysAlone) {
  SceneFlow::ShowHome(engine);
  Settle();
  const std::vector<std::pair<std::string, std::function<void()>>> dialogs = {
      {"the question of leaving", [this] { Key(Key::Escape); }},
      {"the settings", [this] { Click(*engine.Find(HomeScreen::kSettingsButton)); }},
      {"the information panel", [this] { Click(*engine.Find(HomeServices::kInfoButton)); }},
      {"the lucky wheel", [] { LuckyWheel::Open(Dialogs()); }},
      {"the riddle quiz", [] { RiddleQuiz::Open(Dialogs()); }},
  };
  for (const auto& [what, open] : dialogs) {
    open();
    Walk(what);
  }
}

TEST_F(KeyboardWalk, EveryDialogOfALevelIsWalkedByKeysAlone) {
  OpenLevel(0, 0, 1);
  Key(Key::Escape);  // the pause menu
  const std::vector<std::string> pause = Walk("the pause menu");
  EXPECT_FALSE(pause.empty());
  Dialogs().ShowDialog(DialogType::HowtoPlay, DialogShow::STACK);
  Walk("how to play");
  Dialogs().ShowDialog(DialogType::ExtraWord, DialogShow::STACK);
  Walk("the bonus words");
  // The level's win card goes on with Enter, as its Next button does.
  for (const std::string& answer : WordRegion::instance->answers) Type(answer);
  Frames(120);
  ASSERT_TRUE(Dialogs().IsDialogShowing(DialogType::Win));
  Key(Key::Enter);
  Settle();
  Settle();
  EXPECT_EQ(GameState::currentLevel, 2);
}

TEST_F(KeyboardWalk, TheArrowsWalkACitysLevelGridAndEnterPlaysTheRingedLevel) {
  Prefs::SetUnlockedWorld(0);
  Prefs::SetUnlockedSubWorld(1);
  Prefs::SetUnlockedLevel(5);
  SceneFlow::OpenCity(engine, 0, 1);
  Settle();
  Key(Key::Right);  // the ring starts on the current level, 6
  EXPECT_EQ(Dialogs().focus->Focused()->name, "Level5");
  Key(Key::Up);  // a row up, four levels back
  EXPECT_EQ(Dialogs().focus->Focused()->name, "Level1");
  Key(Key::Right);  // a finished level's words badge sits at its right
  EXPECT_EQ(Dialogs().focus->Focused()->name, "Words1");
  Key(Key::Left);
  EXPECT_EQ(Dialogs().focus->Focused()->name, "Level1");
  Key(Key::Tab);  // the levels come first in reading order, the badges after them
  EXPECT_EQ(Dialogs().focus->Focused()->name, "Level2");
  Key(Key::Enter);
  Settle();
  EXPECT_EQ(engine.sceneName(), SceneFlow::kGameScene);
  EXPECT_EQ(GameState::currentLevel, 2);
}

TEST_F(KeyboardWalk, ANumberKeyAnswersTheRiddle) {
  SceneFlow::ShowHome(engine);
  Settle();
  RiddleQuiz* quiz = RiddleQuiz::Open(Dialogs());
  Frames(30);
  ASSERT_NE(quiz->riddle, std::nullopt);
  const int right = quiz->riddle->answer;
  Key(static_cast<Lumora::Key>(static_cast<int>(Key::Digit1) + right));
  EXPECT_TRUE(quiz->answered);
  EXPECT_EQ(Dialogs().focus->Focused(), quiz->choiceButtons[static_cast<size_t>(right)]);
}

}  // namespace
}  // namespace Lumora
