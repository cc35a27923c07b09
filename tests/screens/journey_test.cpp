// The whole journey through the real input path: the first screen, home, the world map, a
// city's levels, the game, the win card and on, to the journey's end.
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "engine/fake_online_services.h"
#include "engine/widgets.h"
#include "game_screen_fixture.h"
#include "screens/first_screen.h"
#include "screens/game_start.h"
#include "screens/home_screen.h"
#include "screens/screen_fader.h"
#include "screens/win_dialog.h"
#include "screens/world_map_screen.h"
#include "services/review/in_app_review_manager.h"
#include "storage/pref_access.h"
#include "storage/prefs.h"
#include "storage/remote_config_values.h"
#include "ui/dialog.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_look.h"
#include "ui/dialog_templates.h"
#include "ui/toast.h"

namespace Lumora {
namespace {

struct JourneyTest : GameScreenFixture {
  LumoraTest::FakeAnalytics analytics;
  LumoraTest::FakeReviewService review{engine.mainThread()};

  JourneyTest() {
    context.analytics = &analytics;
    context.review = &review;
    InAppReviewManager::ResetForTest();
    RemoteConfigValues::ResetForTest();
  }
  ~JourneyTest() override {
    InAppReviewManager::ResetForTest();
    RemoteConfigValues::ResetForTest();
  }
  int Logged(const std::string& event) const {
    return static_cast<int>(std::count(analytics.events.begin(), analytics.events.end(), event));
  }
  // The one review manager of a run, as the app keeps it.
  void KeepReviewManager() {
    GameObject* holder = engine.CreateObject("Services");
    engine.DontDestroyOnLoad(holder);
    holder->AddComponent<InAppReviewManager>();
  }

  DialogController* Dialogs() const { return DialogController::instance; }
  bool Showing(DialogType type) const { return Dialogs() && Dialogs()->IsDialogShowing(type); }
  GameObject* OnCard(const char* name) const {
    GameObject* card = Dialogs()->current->gameObject().FindChild(DialogLook::kCardName);
    return card ? card->FindChild(name) : nullptr;
  }
  void ClickNamed(const std::string& name) {
    GameObject* object = engine.Find(name);
    ASSERT_NE(object, nullptr) << name;
    Click(*object);
  }
  void Press(Key key) {
    engine.input().Push(KeyDown{key, 0});
    Frames(1);
  }
  void SolveBoard() {
    for (const std::string& answer : WordRegion::instance->answers) {
      Drag(SlotsFor(answer));
      Frames(20);
    }
    ASSERT_TRUE(Controller()->IsComplete());
    Frames(static_cast<int>(GameScreenController::kPanelDelay * 60) + 30);  // the card has popped in
    ASSERT_TRUE(Showing(DialogType::Win));
  }
  WinDialog* Win() const { return dynamic_cast<WinDialog*>(Dialogs()->current); }
  std::string NextPlace() const {
    GameObject* next = Win()->gameObject().FindChild(DialogLook::kCardName)->FindChild("Next");
    return next->FindChild("NextPlace")->GetComponent<TextLabel>()->text;
  }
  void GoOnFromWin() {
    Click(*OnCard(WinDialog::kNextButtonName));
    Frames(15);  // the card closes
    Settle();
  }
  // A player who has come this far: the cities behind are stamped, the city in play greeted.
  void SetFrontier(int w, int s, int l) {
    Prefs::SetUnlockedWorld(w);
    Prefs::SetUnlockedSubWorld(s);
    Prefs::SetUnlockedLevel(l);
    for (int city = 0; city < w * 5 + s; ++city)
      WritePref(PrefCatalog::CityStamped, PrefCatalog::CityStamped.Key(std::to_string(city / 5) + "_" + std::to_string(city % 5)), 1);
    WritePref(PrefCatalog::JournalStarted, 1);
    WritePref(PrefCatalog::CityArrivalShown, PrefCatalog::CityArrivalShown.Key(std::to_string(w) + "_" + std::to_string(s)), 1);
  }
};

TEST_F(JourneyTest, ANewPlayerGoesFromTheFirstScreenThroughHowToPlayAndAWinToTheSecondLevel) {
  WritePref(PrefCatalog::TutorialShown, 0);
  // The review level is the first level: leaving its win asks for a review.
  RemoteConfigValues::AskForReviewAtLevel = 1;
  KeepReviewManager();
  ASSERT_TRUE(StartGame(engine, {}).ok);
  Frames(30);
  EXPECT_EQ(engine.sceneName(), SceneFlow::kFirstScene);
  EXPECT_EQ(ReadPref(PrefCatalog::PlayersTotalReturns), 1);  // this run is counted...
  EXPECT_EQ(Logged("returned_0_times"), 0);                  // ...and a first run reports no return
  // A new player is asked for consent first, and waits there however long it takes.
  Frames(static_cast<int>(FirstScreen::kHoldSeconds * 60) * 2);
  ASSERT_EQ(engine.sceneName(), SceneFlow::kFirstScene);
  ClickNamed("Accept");
  Settle();
  EXPECT_EQ(engine.sceneName(), SceneFlow::kHomeScene);
  EXPECT_EQ(ReadPref(PrefCatalog::PrivacyPolicyAccepted), 1);

  // The back key on home asks; No stays.
  Press(Key::Escape);
  Frames(30);
  ASSERT_TRUE(Showing(DialogType::QuitGame));
  Click(*OnCard(DialogTemplates::kNoButton));
  Frames(30);
  EXPECT_FALSE(Dialogs()->IsDialogShowing());
  EXPECT_FALSE(engine.quitRequested());
  EXPECT_EQ(engine.sceneName(), SceneFlow::kHomeScene);

  ClickNamed("PlayButton");
  Settle();
  ASSERT_EQ(engine.sceneName(), SceneFlow::kGameScene);
  ASSERT_NE(Pan::instance, nullptr);
  EXPECT_EQ(Pan::instance->level, 0);
  Frames(30);
  ASSERT_TRUE(Showing(DialogType::HowtoPlay));
  Click(*OnCard(DialogTemplates::kGotItButton));
  Frames(30);
  EXPECT_FALSE(Dialogs()->IsDialogShowing());

  SolveBoard();
  EXPECT_EQ(Win()->title->text, "Level complete!");
  EXPECT_EQ(Win()->detail->text, "Jakarta  \xC2\xB7  Level 1 of 12");
  EXPECT_EQ(NextPlace(), "Level 2");
  EXPECT_EQ(Logged("Level_Completed"), 0);
  EXPECT_EQ(review.requests, 0);
  GoOnFromWin();
  // Reported, and a review asked for, on the way out of the win.
  EXPECT_EQ(Logged("Level_Completed"), 1);
  EXPECT_EQ(Logged("A_Jakarta_0"), 1);
  EXPECT_EQ(review.requests, 1);
  ASSERT_EQ(engine.sceneName(), SceneFlow::kGameScene);
  EXPECT_EQ(Pan::instance->level, 1);
  Frames(60);
  EXPECT_FALSE(Dialogs()->IsDialogShowing()) << "how to play comes on the very first level only";

  // A second visit to the first screen in one run counts nothing more.
  SceneFlow::ShowFirst(engine);
  Settle();
  EXPECT_EQ(ReadPref(PrefCatalog::PlayersTotalReturns), 1);
}

TEST_F(JourneyTest, EachLaterRunReportsTheRunsBeforeIt) {
  for (int earlier : {1, 9, 15, 20}) {
    Engine run;  // a new run of the game
    run.camera().SetScreenSize(480, 800);
    WritePref(PrefCatalog::PlayersTotalReturns, earlier);
    analytics.events.clear();
    SceneFlow::ShowFirst(run);
    for (int i = 0; i < 30; ++i) run.Step(kFrame);
    EXPECT_EQ(ReadPref(PrefCatalog::PlayersTotalReturns), earlier + 1);
    // Reported up to the ninth return, then every tenth.
    const bool reported = earlier <= 9 || earlier % 10 == 0;
    EXPECT_EQ(Logged("returned_" + std::to_string(earlier) + "_times"), reported ? 1 : 0) << earlier;
  }
}

TEST_F(JourneyTest, ThePauseMenuContinuesAndTheSecondBackKeyCloses) {
  OpenLevel(0, 0, 2);
  ClickNamed("PauseButton");
  Frames(30);
  ASSERT_TRUE(Showing(DialogType::Pause));
  Click(*OnCard(DialogTemplates::kContinueButton));
  Frames(30);
  EXPECT_FALSE(Dialogs()->IsDialogShowing());
  Press(Key::Escape);
  Frames(30);
  ASSERT_TRUE(Showing(DialogType::Pause));
  Press(Key::Escape);
  Frames(30);
  EXPECT_FALSE(Dialogs()->IsDialogShowing());
  EXPECT_EQ(engine.sceneName(), SceneFlow::kGameScene);
}

TEST_F(JourneyTest, CountersAfterThreeWinsCountGamesAndFirstTimeLevelsApart) {
  // Two new levels won from home's play button, then the first one replayed from its city.
  SceneFlow::ShowHome(engine);
  Settle();
  for (int win = 0; win < 2; ++win) {
    SceneFlow::PlayFrontier(engine);
    Settle();
    SolveBoard();
    GoOnFromWin();
    SceneFlow::ShowHome(engine);
    Settle();
  }
  SceneFlow::OpenCity(engine, 0, 0);
  Settle();
  ClickNamed("Level0");
  Settle();
  SolveBoard();
  GoOnFromWin();
  EXPECT_EQ(GameState::GetTotalGamesPlayed(), 3);
  EXPECT_EQ(GameState::GetTotalLevelsPlayed(), 2);  // the replay is no new level
  EXPECT_EQ(ReadPref(PrefCatalog::TotalGamesPlayed), 3);
  EXPECT_EQ(ReadPref(PrefCatalog::TotalLevelsCrossed), 2);
  EXPECT_EQ(Prefs::UnlockedLevel(), 2);
  EXPECT_EQ(GameState::currentLevel, 1);  // the replay moved on to the level after it
  EXPECT_EQ(Pan::instance->level, 1);
  EXPECT_EQ(Logged("Level_Completed"), 3);
}

TEST_F(JourneyTest, FinishingACityAnnouncesTheNextCityAndItsWorld) {
  struct Case {
    int world, subWorld, level;
    const char* title;
    const char* nextPlace;
    const char* header;  // the next game screen's title
  };
  for (const Case& c :
       {Case{0, 0, 11, "Jakarta done!", "Manila", "Manila"}, Case{0, 4, 17, "Dhaka done!", "Accra", "Accra"},
        Case{5, 0, 17, "Sydney done!", "Auckland", "Auckland"}}) {
    SetFrontier(c.world, c.subWorld, c.level);
    OpenLevel(c.world, c.subWorld, c.level);
    SolveBoard();
    EXPECT_EQ(Win()->title->text, c.title);
    EXPECT_EQ(NextPlace(), c.nextPlace);
    GoOnFromWin();
    ASSERT_EQ(engine.sceneName(), SceneFlow::kGameScene);
    EXPECT_EQ(engine.Find("Title")->GetComponent<TextLabel>()->text, c.header);
    EXPECT_EQ(Pan::instance->level, 0);
  }
  // The stored name stays the city table's spelling.
  EXPECT_EQ(GameState::currentSubWorldName, "Aukland");
}

TEST_F(JourneyTest, TheWorldMapNeverOpensALockedCity) {
  for (const auto& [w, s, l] : std::vector<std::tuple<int, int, int>>{{0, 0, 0}, {2, 3, 5}, {5, 4, 17}}) {
    SetFrontier(w, s, l);
    const int frontier = w * 5 + s;
    for (int city : {0, frontier, frontier + 1, 29}) {
      if (city > 29) continue;
      SceneFlow::ShowWorlds(engine);
      Settle();
      // Choose it with the keyboard: Home, then Down to the city, then Enter.
      Press(Key::Home);
      for (int k = 0; k < city; ++k) Press(Key::Down);
      Press(Key::Enter);
      Settle();
      const bool open = city <= frontier;
      EXPECT_EQ(engine.sceneName(), open ? SceneFlow::kLevelsScene : SceneFlow::kWorldsScene)
          << "frontier city " << frontier << ", chose " << city;
      if (open) {
        EXPECT_EQ(GameState::currentWorld * 5 + GameState::currentSubWorld, city);
      } else {
        EXPECT_TRUE(engine.FindFirst<Toast>()->IsShowing());  // it says why
      }
    }
  }
}

TEST_F(JourneyTest, TheListScrollsByWheelAndKeysAndTheFocusFollows) {
  SceneFlow::ShowWorlds(engine);
  Settle();
  ClickNamed(WorldMapScreen::kViewButton);  // the map's cities as a list
  ASSERT_NE(engine.Find("CityList"), nullptr);
  auto* list = engine.Find("CityList")->GetComponent<ScrollList>();
  EXPECT_EQ(list->scroll, 0);
  const Vec2 middle = engine.camera().WorldToScreen(engine.Find("CityList")->TransformPoint({240, 300, 0}));
  engine.input().Push(PointerMove{middle.x, middle.y});
  engine.input().Push(PointerWheel{-3});
  Frames(1);
  EXPECT_EQ(list->scroll, 3 * ScrollList::kWheelNotch);
  engine.input().Push(PointerWheel{10});
  Frames(1);
  EXPECT_EQ(list->scroll, 0);  // not past the top
  Press(Key::End);
  EXPECT_EQ(list->scroll, list->MaxScroll());
  for (int k = 0; k < 3; ++k) Press(Key::PageUp);  // a world at a time, to the third world's last city
  EXPECT_LT(list->scroll, list->MaxScroll());
  GameObject* focus = engine.Find("Focus");
  ASSERT_NE(focus, nullptr);
  const float y = focus->localPosition.y + list->scroll;  // where it shows, within the list
  EXPECT_GT(y, 0);
  EXPECT_LT(y, engine.Find("CityList")->size.y);
}

TEST_F(JourneyTest, TheEndOfTheJourneyIsShownAndNothingLeadsPastIt) {
  SetFrontier(5, 4, 17);
  OpenLevel(5, 4, 17);
  SolveBoard();
  EXPECT_EQ(Win()->title->text, "The world is yours!");
  GoOnFromWin();
  EXPECT_EQ(engine.sceneName(), SceneFlow::kEndScene);
  EXPECT_EQ(Prefs::UnlockedWorld(), 6);
  // The last city's stamp, and Oceania's prize, come on the finale.
  Frames(60);
  ASSERT_TRUE(Dialogs() && Dialogs()->IsDialogShowing());
  Press(Key::Enter);
  Frames(240);
  ASSERT_FALSE(Dialogs()->IsDialogShowing());

  Press(Key::Escape);
  Settle();
  ASSERT_EQ(engine.sceneName(), SceneFlow::kHomeScene);
  EXPECT_EQ(engine.Find("City")->GetComponent<TextLabel>()->text, "Every city done!");
  ClickNamed("PlayButton");
  Settle();
  EXPECT_EQ(engine.sceneName(), SceneFlow::kEndScene);  // never a game of a world that is not there
  EXPECT_EQ(Controller(), nullptr);

  // Every way that once led to the sixth world ends somewhere real.
  GameState::currentWorld = 6;
  GameState::currentSubWorld = GameState::currentLevel = 0;
  SceneFlow::ShowLevels(engine);
  Settle();
  EXPECT_EQ(engine.sceneName(), SceneFlow::kWorldsScene);
  SceneFlow::OpenCity(engine, 6, 0);
  Settle();
  EXPECT_EQ(engine.sceneName(), SceneFlow::kWorldsScene);
  EXPECT_EQ(engine.Find("City30"), nullptr);
  SceneFlow::LeaveGame(engine);
  Settle();
  EXPECT_EQ(engine.sceneName(), SceneFlow::kHomeScene);

  // The last city can still be replayed.
  SceneFlow::OpenCity(engine, 5, 4);
  Settle();
  ClickNamed("Level17");
  Settle();
  EXPECT_EQ(engine.sceneName(), SceneFlow::kGameScene);
  EXPECT_EQ(engine.Find("Title")->GetComponent<TextLabel>()->text, "Christchurch");
}

TEST_F(JourneyTest, WhileHomeSaysLoadingPlayWaits) {
  SceneFlow::ShowHome(engine);
  Settle();
  HomeScreen::SetPlayLoading(engine, true);
  EXPECT_EQ(engine.Find("PlayButtonLabel")->GetComponent<TextLabel>()->text, HomeScreen::kLoadingLabel);
  ClickNamed("PlayButton");
  Press(Key::Enter);
  Settle();
  EXPECT_EQ(engine.sceneName(), SceneFlow::kHomeScene);
  HomeScreen::SetPlayLoading(engine, false);
  EXPECT_EQ(engine.Find("PlayButtonLabel")->GetComponent<TextLabel>()->text, HomeScreen::kPlayLabel);
  ClickNamed("PlayButton");
  Settle();
  EXPECT_EQ(engine.sceneName(), SceneFlow::kGameScene);
}

TEST_F(JourneyTest, EveryChangeOfScreenFadesAndADoubleTapChangesItOnce) {
  SceneFlow::ShowHome(engine);
  Settle();
  ClickNamed("MapButton");
  EXPECT_TRUE(ScreenFader::IsFading(engine));
  EXPECT_EQ(engine.sceneName(), SceneFlow::kHomeScene);  // still fading out
  SceneFlow::PlayFrontier(engine);                       // a second request while it closes
  Settle();
  EXPECT_EQ(engine.sceneName(), SceneFlow::kWorldsScene);
  EXPECT_FALSE(ScreenFader::IsFading(engine));
}

}  // namespace
}  // namespace Lumora
