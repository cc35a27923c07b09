// A look bought in the shop is the look of the next run: bought through home's shop on a real
// store, the game stopped, and the game screen of a new run built in it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "board/level/cell.h"
#include "board/level/line_word.h"
#include "board/level/word_region.h"
#include "config/settings.h"
#include "engine/engine.h"
#include "engine/recorded_input.h"
#include "engine/recording_audio.h"
#include "engine/service_context.h"
#include "engine/widgets.h"
#include "platform/desktop/sqlite_prefs_store.h"
#include "rewards/currency/currency_controller.h"
#include "rewards/shop/owned_themes.h"
#include "rewards/shop/shop_dialog.h"
#include "rewards/shop/shop_prices.h"
#include "screens/home_screen.h"
#include "screens/scene_flow.h"
#include "storage/csecure_prefs.h"
#include "storage/game_state.h"
#include "storage/pref_access.h"
#include "ui/themes.h"

namespace Lumora {
namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr char kLook[] = "midnight";

// One run of the game on the store in `dir`.
struct GameRun {
  // Both runs share one process, so the state kept in statics is cleared here; otherwise the
  // second run could find the look in memory instead of on disk.
  explicit GameRun(const std::filesystem::path& dir) : disk(dir) {
    GameState::Reset();
    CSecurePrefs::ResetForTest();
    engine.camera().SetScreenSize(480, 800);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kFrame);
  }
  void Click(const std::string& name) {
    GameObject* object = engine.Find(name);
    ASSERT_NE(object, nullptr) << name;
    // A drag with a single point is a tap. Add only schedules it for the next frame, and the
    // frames stepped below carry it out.
    engine.inputScript().Add(
        RecordedDrag({engine.camera().WorldToScreen(object->WorldPosition())}, engine.nextFrame(), 1));
    Frames(10);
  }

  // The order of these members matters. services holds pointers to disk and audio, installed makes
  // them current, and engine comes last, so it is built with the services in place and destroyed
  // while they still exist.
  SqlitePrefsStore disk;
  RecordingAudio audio;
  ServiceContext services{.prefs = &disk, .audio = &audio};
  ServiceContext::Scope installed{services};
  Engine engine;
};

TEST(ThemeRestartTest, ALookBoughtInTheShopIsTheLookOfTheNextRun) {
  Settings::Current().contentDir = LUMORA_SOURCE_CONTENT_DIR;
  // The process id keeps test runs going on at the same time out of each other's directory.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("lumora-look-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const Theme& look = Themes::ById(kLook);
  // Makes sure the lookup returned this look and not another one in its place.
  ASSERT_EQ(look.id, kLook);
  {
    // The block ends the first run and closes its store before the second opens the same
    // directory.
    GameRun run(dir);
    WritePref(PrefCatalog::TutorialShown, 1);
    // The price plus 5, so exactly 5 must be left after one purchase.
    CurrencyController::SetBalance(ShopPrices::Theme(kLook) + 5);
    SceneFlow::ShowHome(run.engine);
    run.Frames(40);
    run.Click(HomeScreen::kShopButton);
    run.Click(std::string(ShopDialog::kSwatchPrefix) + kLook);
    run.Click(ShopDialog::kActionButton);
    EXPECT_TRUE(OwnedThemes::Has(kLook));
    EXPECT_EQ(Themes::Chosen().id, kLook);
    EXPECT_EQ(CurrencyController::GetBalance(), 5);
  }
  {
    GameRun run(dir);
    SceneFlow::ShowGame(run.engine);
    run.Frames(40);
    ASSERT_NE(WordRegion::instance, nullptr);
    ASSERT_FALSE(WordRegion::instance->lines.empty());
    // One cell and the wheel's disc stand for the whole screen: both take their colour from the
    // theme.
    const Cell* cell = WordRegion::instance->lines.front()->cells.front();
    EXPECT_EQ(cell->emptySprite->color, look.cellFace.WithAlpha(0));  // the tile's paint draws it
    GameObject* disc = run.engine.Find("WheelDisc");
    ASSERT_NE(disc, nullptr);
    EXPECT_EQ(disc->GetComponent<Image>()->color, look.disc);
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace Lumora
