// Where the keyboard's ring stands is heard: each Tab says the control it reached, with what
// kind of control it is and how a switch stands, and pressing a switch says its new state.
#include "ui/access/spoken_focus.h"

#include <gtest/gtest.h>

#include <string>

#include "../dialog_fixture.h"
#include "support/recording_speech.h"
#include "ui/access/narrator.h"
#include "ui/access/spoken_text.h"
#include "ui/focus_ring.h"

namespace Lumora {
namespace {

struct SpokenFocusTest : DialogFixture {
  RecordingSpeech speech;
  SpokenFocusTest() {
    context.speech = &speech;
    Narrator::SetForcedOn(true);
    SpokenFocus::Install();
  }
  ~SpokenFocusTest() override { Narrator::SetForcedOn(false); }
};

TEST_F(SpokenFocusTest, TabThroughTheMenuSaysEachControlAndASwitchSaysItsNewState) {
  Show(DialogType::Pause, DialogShow::STACK);
  Settle();
  const struct {
    Lumora::Key key;
    const char* heard;
  } walk[] = {
      {Key::Tab, "CONTINUE, button"},     {Key::Tab, "HOW TO PLAY, button"}, {Key::Tab, "LEVELS, button"},
      {Key::Tab, "HOME, button"},         {Key::Tab, "Sound, switch, on"},   {Key::Tab, "Close, button"},
      {Key::Tab, "CONTINUE, button"},     {Key::BackTab, "Close, button"},   {Key::BackTab, "Sound, switch, on"},
      {Key::Enter, "Sound, switch, off"},
  };
  for (const auto& step : walk) {
    const size_t before = speech.said.size();
    Key(step.key);
    ASSERT_EQ(speech.Since(before), std::string(step.heard) + "\n");
    // The ring moves on quickly: what it passed need not be said to the end.
    EXPECT_TRUE(speech.said.back().interrupt);
  }
  EXPECT_FALSE(soundOn);
}

TEST_F(SpokenFocusTest, ADialogOpenedFromTheKeyboardIsDescribedThenItsRingedButtonSaid) {
  Show(DialogType::Pause, DialogShow::STACK);
  Settle();
  Key(Key::Tab);
  Key(Key::Tab);  // how to play
  const size_t before = speech.said.size();
  Key(Key::Enter);
  Settle();
  ASSERT_TRUE(dialogs->IsDialogShowing(DialogType::HowtoPlay));
  ASSERT_NE(dialogs->focus->Focused(), nullptr);
  const std::string heard = speech.Since(before);
  const size_t described = heard.find(dialogs->current->title->text);
  const size_t ringed = heard.find(SpokenFocus::Describe(*dialogs->focus->Focused()));
  ASSERT_NE(described, std::string::npos) << heard;
  ASSERT_NE(ringed, std::string::npos) << heard;
  EXPECT_LT(described, ringed) << heard;
}

TEST(SpokenFocusText, EachKindOfControlSaysWhatItIsAndHowItStands) {
  using SpokenText::Role;
  EXPECT_EQ(SpokenText::Focused("Claim"), "Claim, button");
  EXPECT_EQ(SpokenText::Focused("Music", {Role::Switch, false, 0, ""}), "Music, switch, off");
  EXPECT_EQ(SpokenText::Focused("Volume", {Role::Slider, false, 40, ""}), "Volume, slider, 40 percent");
  EXPECT_EQ(SpokenText::Focused("Age", {Role::Slider, false, 40, "15, Teen"}), "Age, slider, 15, Teen");
}

}  // namespace
}  // namespace Lumora
