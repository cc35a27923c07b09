/*
 * Drives whole screens through real clicks and keys, then checks which scene opened, what was
 * stored and what was played. The navigation tests first set the unlocked frontier in Prefs, since
 * it decides which cities and levels answer a tap. Others check that the next level file is read
 * ahead, that a replay leaves the frontier alone, and that the sound switches, the flushes and the
 * back key act as the screens promise. Input takes effect only as frames are stepped, so a pushed
 * key is followed by Settle for a change of screen or by a short run of frames for a dialog.
 */
#include <algorithm>
#include "game_screen_fixture.h"

#include "content/level_loader.h"
#include "content/level_preparation.h"
#include "engine/sound.h"
#include "engine/widgets.h"
#include "screens/home_screen.h"
#include "screens/settings_dialog.h"
#include "screens/sound_setting.h"
#include "storage/prefs.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_templates.h"
#include "ui/toast.h"

namespace Lumora {
namespace {

// An absent toast and a hidden one both give "", so a test comparing the text also proves that the
// toast is showing.
std::string NoticeText(Engine& engine) {
  const Toast* toast = engine.FindFirst<Toast>();
  return toast && toast->IsShowing() ? toast->Text() : "";
}

// The frontier is city 1, level index 3. City 0 is therefore done, city 1 is open up to that
// level, and city 2 is locked.
TEST_F(GameScreenFixture, TheMapAndACitysLevelsOpenOnlyWhatTheFrontierHasReached) {
  Prefs::SetUnlockedWorld(0);
  Prefs::SetUnlockedSubWorld(1);
  Prefs::SetUnlockedLevel(3);
  SceneFlow::ShowWorlds(engine);
  Settle();
  // The map opens on Manila; a step back along the route brings Mumbai into view too.
  engine.input().Push(KeyDown{Key::Left, 0});
  Settle();
  // A locked city answers a tap with why, and stays shut.
  Click(*engine.Find("City2"));
  Settle();
  EXPECT_EQ(engine.sceneName(), SceneFlow::kWorldsScene);
  EXPECT_EQ(NoticeText(engine), "Finish Manila to open Mumbai");

  Click(*engine.Find("City1"));
  Settle();
  EXPECT_EQ(engine.sceneName(), SceneFlow::kLevelsScene);
  EXPECT_EQ(GameState::currentSubWorld, 1);
  EXPECT_EQ(GameState::currentSubWorldName, "Manila");
  EXPECT_NE(engine.Find("Level17"), nullptr);  // 18 levels in every city after the first
  EXPECT_EQ(engine.Find("Level18"), nullptr);
  // Object names count from 0 and the player's text from 1: Level4 is "level 5" to the player, one
  // past the frontier at index 3, which is "level 4".
  Click(*engine.Find("Level4"));
  Settle();
  EXPECT_EQ(engine.sceneName(), SceneFlow::kLevelsScene);
  EXPECT_EQ(NoticeText(engine), "Finish level 4 to open level 5");

  Click(*engine.Find("Level2"));  // done: replayed
  Settle();
  EXPECT_EQ(engine.sceneName(), SceneFlow::kGameScene);
  ASSERT_NE(Pan::instance, nullptr);
  // The replayed level is the one tapped, not the frontier's.
  EXPECT_EQ(Pan::instance->level, 2);

  // Back pauses; the pause menu's levels button goes back where the level was chosen.
  engine.input().Push(KeyDown{Key::Escape, 0});
  // The scene stays the same here; the frames only give the dialog time to open.
  Frames(30);
  ASSERT_TRUE(DialogController::instance->IsDialogShowing(DialogType::Pause));
  Click(*engine.Find(DialogTemplates::kMenuButton));
  Settle();
  EXPECT_EQ(engine.sceneName(), SceneFlow::kLevelsScene);
  // Each back key climbs one screen: levels, then the map, then home.
  engine.input().Push(KeyDown{Key::Escape, 0});
  Settle();
  EXPECT_EQ(engine.sceneName(), SceneFlow::kWorldsScene);
  engine.input().Push(KeyDown{Key::Escape, 0});
  Settle();
  EXPECT_EQ(engine.sceneName(), SceneFlow::kHomeScene);
}

// Home's play button leads to the frontier, so that is the one file worth preparing while the
// player is still on home.
TEST_F(GameScreenFixture, HomeReadsTheLevelPlayOpensAhead) {
  Prefs::SetUnlockedWorld(0);
  Prefs::SetUnlockedSubWorld(1);
  Prefs::SetUnlockedLevel(3);
  SceneFlow::ShowHome(engine);
  Settle();
  const auto file = [](int level) {
    return Utils::LevelFilePath(Utils::LevelsDir(Settings::Current().contentDir), 0, 1, level);
  };
  // Asking for another level's file gives nothing and also leaves the prepared one in place, as
  // the next call shows.
  EXPECT_FALSE(Utils::TakePreparedLevelFile(file(2)).has_value());  // only the frontier's
  const std::optional<Utils::LevelReadResult> prepared = Utils::TakePreparedLevelFile(file(3));
  ASSERT_TRUE(prepared.has_value());
  const std::optional<GameLevel> level = Utils::LoadLevelFile(file(3));
  ASSERT_TRUE(level.has_value());
  ASSERT_TRUE(prepared->level.has_value());
  // Compared with a direct load of the same file, so a prepared result with the wrong content
  // fails too.
  EXPECT_EQ(prepared->level->word, level->word);
}

TEST_F(GameScreenFixture, APlayedLevelReadsTheNextOneAheadAMomentAfterItOpens) {
  OpenLevel(0, 0, 1);
  const auto file = [](int level) {
    return Utils::LevelFilePath(Utils::LevelsDir(Settings::Current().contentDir), 0, 0, level);
  };
  // Waits twice the read-ahead delay, turned into frames; the cast rounds down, and the two extra
  // frames make up for it.
  Frames(static_cast<int>(2 * GameScreenController::kReadAheadDelay / kFrame) + 2);
  const std::optional<Utils::LevelReadResult> prepared = Utils::TakePreparedLevelFile(file(2));
  ASSERT_TRUE(prepared.has_value());
  ASSERT_TRUE(prepared->level.has_value());
  EXPECT_EQ(prepared->level->word, Utils::LoadLevelFile(file(2))->word);
}

// The level played is 1 while the frontier is 5, so neither its found words nor its win may touch
// what is stored for the frontier.
TEST_F(GameScreenFixture, ReplayingAnOldLevelLeavesTheFrontierAndSavesNothing) {
  Prefs::SetUnlockedWorld(0);
  Prefs::SetUnlockedSubWorld(0);
  Prefs::SetUnlockedLevel(5);
  OpenLevel(0, 0, 1);
  Drag(SlotsFor(WordRegion::instance->answers.front()));
  Frames(30);
  // Checked after one word, while the level is still unfinished: a win could clear the progress
  // and hide a wrong write.
  EXPECT_TRUE(Prefs::GetLevelProgress().empty());
  // Starts at 1 because the first answer was already drawn above.
  for (size_t i = 1; i < WordRegion::instance->answers.size(); ++i) {
    Drag(SlotsFor(WordRegion::instance->answers[i]));
    Frames(30);
  }
  // Time for the finished level to give way to the next by itself.
  Frames(90);
  EXPECT_EQ(GameState::currentLevel, 2);  // on to the next level
  EXPECT_EQ(Prefs::UnlockedLevel(), 5);   // the frontier stays
}

}  // namespace
}  // namespace Lumora

namespace Lumora {
namespace {
TEST_F(GameScreenFixture, HomesSettingsSwitchSoundAndRememberIt) {
  SceneFlow::ShowHome(engine);
  Settle();
  ASSERT_TRUE(Sound::IsEnabled());
  Click(*engine.Find(HomeScreen::kSettingsButton));
  Frames(30);
  ASSERT_TRUE(DialogController::instance->IsDialogShowing(DialogType::Settings));
  Click(*engine.Find(SettingsDialog::kSoundToggle));
  EXPECT_FALSE(Sound::IsEnabled());
  EXPECT_FALSE(SoundSetting::IsOn());
  // Turns on only the live switch, leaving the stored one off, so Apply has something to correct.
  Sound::SetEnabled(true);  // as after a restart: the stored switch wins
  SoundSetting::Apply();
  EXPECT_FALSE(Sound::IsEnabled());
  Click(*engine.Find(SettingsDialog::kSoundToggle));
  EXPECT_TRUE(Sound::IsEnabled());
  // Music has a switch of its own, stored apart, and leaves the sounds alone.
  ASSERT_TRUE(Sound::IsMusicEnabled());
  Click(*engine.Find(SettingsDialog::kMusicToggle));
  EXPECT_FALSE(Sound::IsMusicEnabled());
  EXPECT_FALSE(SoundSetting::IsMusicOn());
  EXPECT_TRUE(Sound::IsEnabled());
  // The same restart check for music: the live switch is on, the stored one off, and Apply must
  // bring back the stored one.
  Sound::SetMusicEnabled(true);
  SoundSetting::Apply();
  EXPECT_FALSE(Sound::IsMusicEnabled());
  engine.input().Push(KeyDown{Key::Escape, 0});  // the back key closes the card, not the game
  Frames(30);
  EXPECT_FALSE(DialogController::instance->IsDialogShowing());
  EXPECT_FALSE(engine.quitRequested());
}

TEST_F(GameScreenFixture, WhereTheGameCannotEndItselfHomesBackKeyOffersNoLeaving) {
  // Set before home is shown, so the screen is built and run under this condition throughout.
  context.canQuit = false;  // a browser tab
  SceneFlow::ShowHome(engine);
  Settle();
  engine.input().Push(KeyDown{Key::Escape, 0});
  Frames(30);
  EXPECT_FALSE(DialogController::instance->IsDialogShowing());
  EXPECT_FALSE(engine.quitRequested());
  EXPECT_EQ(engine.sceneName(), SceneFlow::kHomeScene);
}
}  // namespace
}  // namespace Lumora

namespace Lumora {
namespace {
TEST_F(GameScreenFixture, ScreensFlushSavedDataWhenTheyStartAndWhenTheAppIsPaused) {
  // The checks are relative to this count, since the fixture may have saved before the test body
  // runs. Opening a level adds one save, pausing adds a second, and resuming adds none.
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
TEST_F(GameScreenFixture, PastTheLastCityTheJourneysEndShowsAndOffersTheMap) {
  // Set directly, as no tap on the map could lead past the last world.
  GameState::currentWorld = 6;
  SceneFlow::ShowGame(engine);
  Settle();
  EXPECT_EQ(engine.sceneName(), SceneFlow::kEndScene);
  EXPECT_EQ(Controller(), nullptr);  // no game screen for a world that does not exist
  Click(*engine.Find("MapButton"));
  Settle();
  EXPECT_EQ(engine.sceneName(), SceneFlow::kWorldsScene);
}
}  // namespace
}  // namespace Lumora

namespace Lumora {
namespace {
TEST_F(GameScreenFixture, TheShuffleButtonClicksOnceAndShuffles) {
  OpenLevel(0, 0, 0);
  // Drops the sounds made while the level opened, so the count below belongs to the button alone.
  audio.played.clear();
  // A copy, not a reference: the shuffle changes Pan's own indexes, and a reference would always
  // compare equal.
  const std::vector<int> before = Pan::instance->indexes;
  Click(*engine.Find("ShuffleButton"));
  EXPECT_NE(Pan::instance->indexes, before);
  // Exactly one, so a click played both by the button and by the shuffle's handler would fail.
  EXPECT_EQ(std::count(audio.played.begin(), audio.played.end(), "click"), 1);
}
}  // namespace
}  // namespace Lumora
