// The looks: the player's choice is stored and read back, an unknown one is refused, the
// high-contrast setting wins over any choice, and every look keeps its letters readable.
#include "ui/themes.h"

#include <gtest/gtest.h>

#include "engine/fake_services.h"
#include "engine/scene_drawer.h"
#include "storage/pref_access.h"
#include "support/process_state.h"
#include "ui/access/access_settings.h"
#include "ui/access/colour_vision.h"

namespace Lumora {
namespace {

struct ThemesTest : ::testing::Test, FakeServices {
  ThemesTest() { Testing::ResetProcessState(); }
  ~ThemesTest() override { AccessSettings::Reset(); }
};

TEST_F(ThemesTest, TheChoiceIsStoredAndAnUnknownLookIsRefused) {
  EXPECT_EQ(Themes::Current().id, Themes::kDefaultId);  // a new player's
  EXPECT_TRUE(Themes::Choose(Themes::kDarkId));
  EXPECT_EQ(Themes::Current().id, Themes::kDarkId);
  EXPECT_FALSE(Themes::Choose("no-such-look"));
  EXPECT_EQ(Themes::Chosen().id, Themes::kDarkId);
}

TEST_F(ThemesTest, TheHighContrastSettingWinsOverTheChoiceWhileItIsOn) {
  Themes::Choose("sakura");
  AccessSettings::SetHighContrast(true);
  EXPECT_EQ(Themes::Current().id, Themes::kHighContrastId);
  EXPECT_EQ(Themes::Chosen().id, "sakura");  // kept for when the setting goes off
  AccessSettings::SetHighContrast(false);
  EXPECT_EQ(Themes::Current().id, "sakura");
}

// The high-contrast look and the high-contrast setting are one state, whichever way it is reached,
// and the drawer's plates follow the look in use.
TEST_F(ThemesTest, TheHighContrastLookAndTheSettingAreOne) {
  Themes::Choose("sakura");
  Themes::Choose(Themes::kHighContrastId);  // from the shop or the settings' Look
  EXPECT_TRUE(AccessSettings::HighContrast());
  EXPECT_TRUE(SceneDrawer::HighContrastText());
  EXPECT_EQ(Themes::Chosen().id, "sakura");
  Themes::Choose(Themes::kDarkId);  // another look takes it off
  EXPECT_FALSE(AccessSettings::HighContrast());
  EXPECT_FALSE(SceneDrawer::HighContrastText());
  EXPECT_EQ(Themes::Current().id, Themes::kDarkId);
  AccessSettings::SetHighContrast(true);  // the switch puts it on
  EXPECT_EQ(Themes::Current().id, Themes::kHighContrastId);
  EXPECT_TRUE(SceneDrawer::HighContrastText());
}

// A save from before the two were one, which chose the look itself, opens in high contrast with
// the switch on; switched off, the default look shows and stays.
TEST_F(ThemesTest, AnOlderSaveThatChoseTheLookOpensInHighContrast) {
  WritePref(PrefCatalog::ChosenTheme, Themes::kHighContrastId);
  AccessSettings::Load();
  EXPECT_TRUE(AccessSettings::HighContrast());
  EXPECT_TRUE(SceneDrawer::HighContrastText());
  EXPECT_EQ(Themes::Chosen().id, Themes::kDefaultId);
  AccessSettings::SetHighContrast(false);
  AccessSettings::Load();
  EXPECT_FALSE(AccessSettings::HighContrast());
  EXPECT_EQ(Themes::Current().id, Themes::kDefaultId);
}

// Every look's letters read as every text does, 4.5:1; the high-contrast look asks 7:1.
TEST(ThemeLooksTest, EveryLookKeepsItsLettersReadable) {
  for (const Theme& t : Themes::All()) {
    const float wanted = t.id == Themes::kHighContrastId ? 7.f : 4.5f;
    const Color disc = ColourVision::Over(t.disc, t.backgroundBottom);
    EXPECT_GE(ColourVision::ContrastRatio(t.letter, t.revealedFace), wanted) << t.id << ": a found letter";
    EXPECT_GE(ColourVision::ContrastRatio(t.wheelLetter, disc), wanted) << t.id << ": a wheel letter";
    EXPECT_GE(ColourVision::ContrastRatio(t.selectedLetter, t.highlight), wanted) << t.id << ": a selected letter";
  }
}

}  // namespace
}  // namespace Lumora
