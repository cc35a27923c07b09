// The settings card's accessibility choices: each switch takes effect at once and is kept, the
// text size steps through its sizes, and less motion starts from what the system asks for.
#include <gtest/gtest.h>

#include "../game_screen_fixture.h"
#include "engine/reduced_motion.h"
#include "engine/scene_drawer.h"
#include "engine/widgets.h"
#include "screens/home_screen.h"
#include "screens/settings_dialog.h"
#include "ui/access/access_settings.h"
#include "ui/access/narrator.h"
#include "ui/dialog_controller.h"
#include "ui/toggle.h"

namespace Lumora {
namespace {

struct AccessSettingsTest : GameScreenFixture {
  ~AccessSettingsTest() override { AccessSettings::Reset(); }
  void OpenSettings() {
    SceneFlow::ShowHome(engine);
    Settle();
    Click(*engine.Find(HomeScreen::kSettingsButton));
    Frames(30);
    ASSERT_TRUE(DialogController::instance->IsDialogShowing(DialogType::Settings));
  }
  void Press(const char* name) {
    GameObject* control = engine.Find(name);
    ASSERT_NE(control, nullptr) << name;
    Click(*control);
  }
};

TEST_F(AccessSettingsTest, EachSwitchActsAtOnceAndIsKept) {
  OpenSettings();
  Press(SettingsDialog::kReduceMotionToggle);
  EXPECT_TRUE(ReducedMotion::IsOn());
  EXPECT_EQ(ReadPref(PrefCatalog::ReduceMotion), 1);
  Press(SettingsDialog::kHighContrastToggle);
  EXPECT_TRUE(SceneDrawer::HighContrastText());
  EXPECT_TRUE(ReadPref(PrefCatalog::HighContrast));
  Press(SettingsDialog::kSpeechToggle);
  EXPECT_TRUE(Narrator::IsOn());
  EXPECT_TRUE(ReadPref(PrefCatalog::SpeechEnabled));

  // The next run reads them back and applies them before anything is drawn.
  AccessSettings::Reset();
  EXPECT_FALSE(ReducedMotion::IsOn());
  AccessSettings::Load();
  EXPECT_TRUE(ReducedMotion::IsOn());
  EXPECT_TRUE(SceneDrawer::HighContrastText());
  EXPECT_TRUE(AccessSettings::SpeechOn());
}

TEST_F(AccessSettingsTest, TheTextSizeStepsThroughItsSizesAndBack) {
  OpenSettings();
  const TextLabel* caption = engine.Find(SettingsDialog::kTextSizeButton)->GetComponentInChildren<TextLabel>();
  EXPECT_EQ(caption->text, "100 %");
  for (int expected : {125, 150, 100}) {
    Press(SettingsDialog::kTextSizeButton);
    EXPECT_EQ(caption->text, std::to_string(expected) + " %");
    EXPECT_FLOAT_EQ(TextLabel::TextScale(), static_cast<float>(expected) / 100.f);
    EXPECT_EQ(ReadPref(PrefCatalog::TextSize), expected);
  }
}

// The switch and the Look button say the same thing: the look reached by stepping turns the
// switch on, the next one turns it off, and the switch shows its look on the button.
TEST_F(AccessSettingsTest, TheHighContrastSwitchAndTheLookAgree) {
  OpenSettings();
  const TextLabel* look = engine.Find(SettingsDialog::kLookButton)->GetComponentInChildren<TextLabel>();
  const Toggle* contrast = engine.Find(SettingsDialog::kHighContrastToggle)->GetComponent<Toggle>();
  // Every player owns the high-contrast look: stepping reaches it without a purchase.
  for (int step = 0; step < 10 && look->text != "High contrast"; ++step) Press(SettingsDialog::kLookButton);
  ASSERT_EQ(look->text, "High contrast");
  EXPECT_TRUE(contrast->isOn());
  EXPECT_TRUE(SceneDrawer::HighContrastText());
  Press(SettingsDialog::kLookButton);
  EXPECT_NE(look->text, "High contrast");
  EXPECT_FALSE(contrast->isOn());
  EXPECT_FALSE(SceneDrawer::HighContrastText());
  Press(SettingsDialog::kHighContrastToggle);
  EXPECT_EQ(look->text, "High contrast");
}

TEST_F(AccessSettingsTest, LessMotionFollowsTheSystemUntilThePlayerChooses) {
  context.systemAsksLessMotion = true;
  AccessSettings::Load();
  EXPECT_TRUE(ReducedMotion::IsOn()) << "nothing stored: the system's wish counts";
  AccessSettings::SetReduceMotion(false);
  EXPECT_FALSE(ReducedMotion::IsOn());
  AccessSettings::Load();
  EXPECT_FALSE(ReducedMotion::IsOn()) << "the player's choice outlasts the system's wish";
}

TEST_F(AccessSettingsTest, AStoredSizeThisVersionDoesNotOfferReadsAsTheNearestSmallerOne) {
  const std::pair<int, int> cases[] = {{140, 125}, {90, 100}, {500, 150}};
  for (const auto& [stored, read] : cases) {
    WritePref(PrefCatalog::TextSize, stored);
    AccessSettings::Load();
    EXPECT_EQ(AccessSettings::TextSizePercent(), read) << stored;
  }
}

}  // namespace
}  // namespace Lumora
