// The keyboard inside dialogs: a ring that Tab, Shift+Tab and the arrows move, Enter and Space
// pressing, drawn only after a key, and the keys kept from what lies beneath.
#include "ui/focus_ring.h"

#include <gtest/gtest.h>

#include "dialog_fixture.h"
#include "ui/palette.h"
#include "ui/yes_no_dialog.h"

namespace Lumora {
namespace {

// Adds to the dialog fixture a question whose two answers are counted, and a count of the keys
// that get past the dialogs. A test can then tell whether a key moved the ring, pressed a button
// or reached the screen.
struct FocusRingTest : DialogFixture {
  int yes = 0, no = 0, screenKeys = 0;

  FocusRingTest() {
    dialogs->onScreenKeys = [this](const Input& input) {
      // Key pushes one key and steps one frame, so each key that gets through adds one.
      screenKeys += static_cast<int>(input.KeysThisFrame().size());
    };
  }
  void AskYesNo() {
    dialogs->ShowYesNoDialog(
        "Sure?", "", [this] { ++yes; }, [this] { ++no; }, DialogShow::STACK);
    Settle();
  }
  // Null while no widget has the ring, which FocusedName turns into an empty string.
  GameObject* Focused() const { return dialogs->focus->Focused(); }
  std::string FocusedName() const { return Focused() ? Focused()->name : ""; }
  // The mark hangs under the dialog layer and not under a card, so the same lookup serves
  // whichever dialog is on top.
  GameObject* Mark() const { return canvas->FindChild(DialogLayer::kObjectName)->FindChild("FocusRingMark"); }
};

TEST_F(FocusRingTest, TabAndShiftTabWalkTheButtonsInReadingOrderAndWrap) {
  AskYesNo();
  EXPECT_EQ(Focused(), nullptr);
  EXPECT_FALSE(Mark()->activeSelf());  // no key yet: a mouse player sees no ring
  const struct {
    Lumora::Key key;
    const char* lands;
  } walk[] = {{Key::Tab, DialogTemplates::kNoButton},   {Key::Tab, DialogTemplates::kYesButton},
              {Key::Tab, DialogTemplates::kNoButton},   {Key::BackTab, DialogTemplates::kYesButton},
              {Key::Left, DialogTemplates::kNoButton},  {Key::Right, DialogTemplates::kYesButton},
              {Key::Right, DialogTemplates::kYesButton}};  // nothing further right: it stays
  // Tab from Yes wraps round to No, and Shift+Tab from No wraps back to Yes. The arrows go by
  // position and do not wrap, so the last Right leaves the ring on Yes.
  for (const auto& step : walk) {
    Key(step.key);
    EXPECT_EQ(FocusedName(), step.lands);
    EXPECT_TRUE(Mark()->activeSelf());
  }
  // Moving the ring must not press anything on its way.
  EXPECT_EQ(yes + no, 0);
  EXPECT_EQ(screenKeys, 0);
}

TEST_F(FocusRingTest, EnterPressesTheRingedButtonAndTheScreenHearsNothingOfIt) {
  AskYesNo();
  Key(Key::Tab);
  // The first Tab lands on No, so a second is needed to reach Yes.
  Key(Key::Tab);
  Key(Key::Enter);
  EXPECT_EQ(yes, 1);
  EXPECT_EQ(no, 0);
  EXPECT_FALSE(dialogs->IsDialogShowing());
  EXPECT_EQ(screenKeys, 0);
  Key(Key::Enter);  // no dialog now: the screen has the keys
  EXPECT_EQ(screenKeys, 1);
  EXPECT_EQ(yes, 1);
}

TEST_F(FocusRingTest, EnterOrSpaceWithNoRingYetPressesTheFirstChoice) {
  for (Lumora::Key press : {Key::Enter, Key::Space}) {
    AskYesNo();
    Key(press);
    EXPECT_FALSE(dialogs->IsDialogShowing());
    Settle();
  }
  EXPECT_EQ(no, 2);  // the left-hand answer, the one that does nothing drastic
  EXPECT_EQ(yes, 0);
}

TEST_F(FocusRingTest, AMarkedFirstChoiceAndALastCloseButtonOrderTheRing) {
  // The dialog is built but not yet shown, so widgets can be added to its card before the ring
  // looks for them.
  Dialog* dialog = dialogs->GetDialog(DialogType::Ok);
  GameObject* card = dialog->gameObject().FindChild(DialogLook::kCardName);
  DialogLook::MakeCloseButton(card, *dialog, {380, 260});
  int other = 0;
  DialogLook::MakeButton(card, "Other", "OTHER", {0, 40}, Palette::kGlow, [&other] {
    ++other;
  })->AddComponent<FocusFirst>();
  dialogs->ShowDialog(dialog, DialogShow::STACK);
  Settle();
  Key(Key::Tab);
  EXPECT_EQ(FocusedName(), "Other");
  Key(Key::Tab);
  EXPECT_EQ(FocusedName(), DialogTemplates::kOkButton);
  Key(Key::Tab);
  EXPECT_EQ(FocusedName(), "CloseButton");  // top right, yet last
  Key(Key::Tab);
  // After the close button the ring wraps to the marked first choice, not to OK.
  EXPECT_EQ(FocusedName(), "Other");
  Key(Key::Space);
  EXPECT_EQ(other, 1);
}

TEST_F(FocusRingTest, APointerPressHidesTheRingAndAKeyBringsItBack) {
  AskYesNo();
  Key(Key::Tab);
  ASSERT_TRUE(Mark()->activeSelf());
  ClickAt({20, 20});  // outside the card: nothing is pressed
  EXPECT_FALSE(Mark()->activeSelf());
  EXPECT_TRUE(dialogs->IsDialogShowing());
  Key(Key::Tab);
  EXPECT_TRUE(Mark()->activeSelf());
}

TEST_F(FocusRingTest, TheRingFollowsTheTopDialogAndComesBackToTheOneBeneath) {
  AskYesNo();
  Key(Key::Tab);
  Key(Key::Tab);
  ASSERT_EQ(FocusedName(), DialogTemplates::kYesButton);
  // STACK hides the question while the ring is on Yes, which sets up the check of where the ring
  // is when the question returns.
  Show(DialogType::Ok, DialogShow::STACK);
  Settle();
  // A key has been used: the new dialog shows the ring on its first choice at once.
  EXPECT_EQ(FocusedName(), DialogTemplates::kOkButton);
  EXPECT_TRUE(Mark()->activeSelf());
  Key(Key::Enter);
  Settle();
  EXPECT_TRUE(dialogs->IsDialogShowing(DialogType::YesNo));
  // The ring starts again on the first choice instead of returning to Yes, where it was left.
  EXPECT_EQ(FocusedName(), DialogTemplates::kNoButton);
  // The Enter that closed the upper dialog must not also press a button in the one that reappears.
  EXPECT_EQ(yes + no, 0);
}

TEST_F(FocusRingTest, ANumberKeyPressesTheWidgetThatCarriesIt) {
  Dialog* dialog = dialogs->GetDialog(DialogType::Ok);
  GameObject* card = dialog->gameObject().FindChild(DialogLook::kCardName);
  int picked = 0;
  // The buttons stand at x = -100, 0 and 100. Each action copies `n`, because the loop variable is
  // gone by the time a key is pressed.
  for (int n = 1; n <= 3; ++n)
    DialogLook::MakeButton(card, "Answer" + std::to_string(n), std::to_string(n),
                           {-100.f + 100.f * static_cast<float>(n - 1), 40}, Palette::kGlow,
                           [&picked, n] { picked = n; }, {80, 40})
        ->AddComponent<NumberKey>()
        ->number = n;
  dialogs->ShowDialog(dialog, DialogShow::STACK);
  Settle();
  Key(Key::Digit3);
  EXPECT_EQ(picked, 3);
  // The number key works with no Tab before it, and it also takes the ring to the widget it
  // pressed.
  EXPECT_EQ(FocusedName(), "Answer3");
  Key(Key::Digit7);  // nothing carries it
  EXPECT_EQ(picked, 3);
}

TEST_F(FocusRingTest, ArrowsMoveARingedSliderAndTellItsListener) {
  Dialog* dialog = dialogs->GetDialog(DialogType::Ok);
  GameObject* card = dialog->gameObject().FindChild(DialogLook::kCardName);
  GameObject* sliderObject = engine.CreateObject("Slider", card);
  sliderObject->localPosition = {0, 40, 0};
  sliderObject->size = {300, 40};
  auto* slider = sliderObject->AddComponent<Slider>();
  slider->keyStep = 0.25f;
  // The slider does not go below 0 here, so -1 would show that the listener was not called.
  float heard = -1;
  slider->onValueChanged = [&heard](float v) { heard = v; };
  dialogs->ShowDialog(dialog, DialogShow::STACK);
  Settle();
  Key(Key::Tab);
  ASSERT_EQ(FocusedName(), "Slider");
  // On a ringed slider Left and Right change the value instead of moving the ring: two steps of
  // 0.25 take it from 0 to 0.5.
  Key(Key::Right);
  Key(Key::Right);
  EXPECT_FLOAT_EQ(heard, 0.5f);
  Key(Key::Left);
  EXPECT_FLOAT_EQ(slider->value, 0.25f);
  // One step takes 0.25 to 0, and the other two must leave it there.
  for (int i = 0; i < 3; ++i) Key(Key::Left);
  EXPECT_FLOAT_EQ(slider->value, 0.f);  // held at its end
  // Up and down are not used by the slider, so this arrow moves the ring to the button below.
  Key(Key::Down);
  EXPECT_EQ(FocusedName(), DialogTemplates::kOkButton);
}

}  // namespace
}  // namespace Lumora
