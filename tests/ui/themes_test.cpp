// The looks: the player's choice is stored and read back, an unknown one is refused, the
// high-contrast setting wins over any choice, and every look keeps its letters readable.
#include "ui/themes.h"

#include <gtest/gtest.h>

#include "engine/fake_services.h"
#include "support/process_state.h"
#include "ui/access/access_settings.h"
#include "ui/access/colour_vision.h"

namespace Lumora {
namespace {

struct ThemesTest : ::testing::Test, FakeServices {
  ThemesTest() { Testing::ResetProcessState(); }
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

// Large bold letters read at 3:1 (WCAG's large text); the high-contrast look asks 7:1.
TEST(ThemeLooksTest, EveryLookKeepsItsLettersReadable) {
  for (const Theme& t : Themes::All()) {
    const float wanted = t.id == Themes::kHighContrastId ? 7.f : 3.f;
    const Color disc = ColourVision::Over(t.disc, t.backgroundBottom);
    EXPECT_GE(ColourVision::ContrastRatio(t.letter, t.revealedFace), wanted) << t.id << ": a found letter";
    EXPECT_GE(ColourVision::ContrastRatio(t.wheelLetter, disc), wanted) << t.id << ": a wheel letter";
    EXPECT_GE(ColourVision::ContrastRatio(t.selectedLetter, t.highlight), wanted) << t.id << ": a selected letter";
  }
}

}  // namespace
}  // namespace Lumora
