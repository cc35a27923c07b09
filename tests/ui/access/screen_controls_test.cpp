/*
 * Checks the list of controls that can be pressed on the current screen or dialog, and pressing
 * one by its id. The fixture tests read the list from a running engine, press a control and look
 * at the fixture's counters a frame later. The label and JSON tests work on plain values and need
 * no engine.
 */
#include "ui/access/screen_controls.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "../dialog_fixture.h"

namespace Lumora {
namespace {

using Controls = std::vector<ScreenControl>;

// Gives the first control with that exact label, or null. The pointer leads into the caller's
// vector, so that vector must outlive it and stay unchanged.
const ScreenControl* Named(const Controls& controls, const std::string& label) {
  const auto it =
      std::find_if(controls.begin(), controls.end(), [&](const ScreenControl& c) { return c.label == label; });
  return it == controls.end() ? nullptr : &*it;
}

struct ScreenControlsTest : DialogFixture {};

TEST_F(ScreenControlsTest, TheScreensControlsAreListedAndAPressTapsThem) {
  const Controls controls = ScreenControls::Current(engine);
  const ScreenControl* play = Named(controls, "PLAY");
  ASSERT_NE(play, nullptr);
  EXPECT_EQ(play->id, "ScreenButton");
  // Press tells by its result whether the id was found. The click itself is counted only after a
  // frame has run.
  ASSERT_TRUE(ScreenControls::Press(engine, play->id));
  Frames(1);
  EXPECT_EQ(screenClicks, 1);
  EXPECT_FALSE(ScreenControls::Press(engine, "NoSuchButton"));
}

TEST_F(ScreenControlsTest, WithADialogUpOnlyItsControlsAreListedInReadingOrder) {
  Show(DialogType::Pause, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
  Settle();
  const Controls controls = ScreenControls::Current(engine);
  EXPECT_EQ(Named(controls, "PLAY"), nullptr) << "the screen under the dialog takes no taps";
  std::vector<std::string> labels;
  for (const ScreenControl& c : controls) labels.push_back(c.label);
  const std::vector<std::string> menu = {"CONTINUE", "HOW TO PLAY", "LEVELS", "HOME"};
  // Other controls may stand before or after the menu, but its four buttons must follow one
  // another without a gap.
  const auto first = std::find(labels.begin(), labels.end(), menu.front());
  ASSERT_NE(first, labels.end());
  EXPECT_TRUE(std::equal(menu.begin(), menu.end(), first)) << "top to bottom";
  EXPECT_NE(Named(controls, "Close"), nullptr);
  EXPECT_NE(Named(controls, "Sound, on"), nullptr) << "a switch says where it stands";

  ASSERT_TRUE(ScreenControls::Press(engine, Named(controls, "HOME")->id));
  Frames(1);
  EXPECT_EQ(homes, 1);
}

TEST(ScreenControlLabels, NamesBecomeWords) {
  // A Button or Toggle ending is dropped, capitals and underscores part the words, and only the
  // first word keeps its capital. Button by itself stays, as dropping it would leave an empty
  // label.
  const std::pair<const char*, const char*> cases[] = {{"HintButton", "Hint"},   {"NoThanksButton", "No thanks"},
                                                       {"SoundToggle", "Sound"}, {"close_btn", "Close btn"},
                                                       {"Button", "Button"},     {"Shuffle", "Shuffle"}};
  for (const auto& [name, label] : cases) EXPECT_EQ(ScreenControls::LabelFromName(name), label) << name;
}

TEST(ScreenControlLabels, TheMirrorsListIsJson) {
  // Quotes inside a label must be escaped, and the control's third value, {1, 2}, is not written
  // out.
  EXPECT_EQ(ScreenControls::ToJson({{"PlayButton", "Play \"now\"", {1, 2}}}),
            R"([{"id":"PlayButton","label":"Play \"now\""}])");
}

}  // namespace
}  // namespace Lumora
