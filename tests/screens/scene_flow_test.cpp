#include <algorithm>
#include "game_screen_fixture.h"

#include "engine/sound.h"
#include "engine/widgets.h"
#include "screens/sound_setting.h"
#include "storage/prefs.h"

namespace Lumora {
namespace {

bool Clickable(Engine& engine, const std::string& name) {
  GameObject* object = engine.Find(name);
  return object && object->GetComponent<Button>();
}

TEST_F(GameScreenFixture, CitiesAndLevelsOpenOnlyWhatTheFrontierHasReached) {
  Prefs::SetUnlockedWorld(0);
  Prefs::SetUnlockedSubWorld(1);
  Prefs::SetUnlockedLevel(3);
  SceneFlow::ShowCities(engine);
  Frames(2);
  EXPECT_TRUE(Clickable(engine, "City0"));
  EXPECT_TRUE(Clickable(engine, "City1"));
  EXPECT_FALSE(Clickable(engine, "City2"));

  Click(*engine.Find("City1"));
  Frames(1);
  EXPECT_EQ(engine.sceneName(), SceneFlow::kLevelsScene);
  EXPECT_EQ(GameState::currentSubWorld, 1);
  for (int level = 0; level <= 3; ++level) EXPECT_TRUE(Clickable(engine, "Level" + std::to_string(level)));
  EXPECT_FALSE(Clickable(engine, "Level4"));
  EXPECT_NE(engine.Find("Level17"), nullptr);  // 18 levels in every city after the first

  Click(*engine.Find("Level2"));
  Frames(3);
  EXPECT_EQ(engine.sceneName(), SceneFlow::kGameScene);
  ASSERT_NE(Pan::instance, nullptr);
  EXPECT_EQ(Pan::instance->level, 2);

  Click(*engine.Find("BackButton"));
  Frames(2);
  EXPECT_EQ(engine.sceneName(), SceneFlow::kLevelsScene);  // back where the level was chosen
  engine.input().Push(KeyDown{Key::Escape, 0});
  Frames(2);
  EXPECT_EQ(engine.sceneName(), SceneFlow::kCitiesScene);
}

TEST_F(GameScreenFixture, ReplayingAnOldLevelLeavesTheFrontierAndSavesNothing) {
  Prefs::SetUnlockedWorld(0);
  Prefs::SetUnlockedSubWorld(0);
  Prefs::SetUnlockedLevel(5);
  OpenLevel(0, 0, 1);
  Drag(SlotsFor(WordRegion::instance->answers.front()));
  Frames(30);
  EXPECT_TRUE(Prefs::GetLevelProgress().empty());
  for (size_t i = 1; i < WordRegion::instance->answers.size(); ++i) {
    Drag(SlotsFor(WordRegion::instance->answers[i]));
    Frames(30);
  }
  Frames(90);
  EXPECT_EQ(GameState::currentLevel, 2);  // on to the next level
  EXPECT_EQ(Prefs::UnlockedLevel(), 5);   // the frontier stays
}

}  // namespace
}  // namespace Lumora

namespace Lumora {
namespace {
TEST_F(GameScreenFixture, TheTitlesSoundButtonSwitchesSoundAndRemembersIt) {
  SceneFlow::ShowTitle(engine);
  Frames(2);
  ASSERT_TRUE(Sound::IsEnabled());
  Click(*engine.Find("SoundButton"));
  EXPECT_FALSE(Sound::IsEnabled());
  EXPECT_FALSE(SoundSetting::IsOn());
  Sound::SetEnabled(true);  // as after a restart: the stored switch wins
  SoundSetting::Apply();
  EXPECT_FALSE(Sound::IsEnabled());
  Click(*engine.Find("SoundButton"));
  EXPECT_TRUE(Sound::IsEnabled());
}
}  // namespace
}  // namespace Lumora

namespace Lumora {
namespace {
TEST_F(GameScreenFixture, ScreensFlushSavedDataWhenTheyStartAndWhenTheAppIsPaused) {
  const int before = store->saveCount;
  OpenLevel(0, 0, 0);
  EXPECT_EQ(store->saveCount, before + 1);
  engine.input().Push(AppPaused{});
  Frames(1);
  EXPECT_EQ(store->saveCount, before + 2);
  engine.input().Push(AppResumed{});
  Frames(1);
  EXPECT_EQ(store->saveCount, before + 2);
}
}  // namespace
}  // namespace Lumora

namespace Lumora {
namespace {
TEST_F(GameScreenFixture, PastTheLastCityTheGameSaysSoAndOffersTheCities) {
  GameState::currentWorld = 6;
  SceneFlow::ShowGame(engine);
  Frames(3);
  ASSERT_NE(Controller(), nullptr);
  EXPECT_FALSE(Controller()->LevelLoaded());
  GameObject* notice = engine.Find("MissingLevel");
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->children().front()->GetComponent<TextLabel>()->text, "You have travelled the whole world!");
  EXPECT_EQ(engine.Find("WheelCentre"), nullptr);  // hidden: nothing to spell
  EXPECT_EQ(engine.Find("ShuffleButton"), nullptr);
  Click(*engine.Find("CitiesButton"));
  Frames(1);
  EXPECT_EQ(engine.sceneName(), SceneFlow::kCitiesScene);
}
}  // namespace
}  // namespace Lumora

namespace Lumora {
namespace {
TEST_F(GameScreenFixture, TheShuffleButtonClicksOnceAndShuffles) {
  OpenLevel(0, 0, 0);
  audio.played.clear();
  const std::vector<int> before = Pan::instance->indexes;
  Click(*engine.Find("ShuffleButton"));
  EXPECT_NE(Pan::instance->indexes, before);
  EXPECT_EQ(std::count(audio.played.begin(), audio.played.end(), "click"), 1);
}
}  // namespace
}  // namespace Lumora
