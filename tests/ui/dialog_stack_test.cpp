/*
 * Drives the dialog controller through the fixture: dialogs are shown, frames are stepped so that
 * clips play, and then the stack, `current`, the overlay and the receiver of a click or key are
 * checked. The DialogShow option decides what happens to a dialog already up. Close changes the
 * stack at once, but an idle dialog's object lives on until its hide clip has played. That is why
 * several tests settle first, and why they keep the GameObject's address to ask later whether it
 * is still in the scene.
 */
#include "dialog_fixture.h"

#include "engine/animator.h"
#include "ui/ok_dialog.h"
#include "ui/text_block.h"
#include "ui/yes_no_dialog.h"

namespace Lumora {
namespace {

TEST_F(DialogFixture, WithADialogUpTheDefaultOptionShowsNothingAndLeavesTheStack) {
  Dialog* a = Show(DialogType::Ok, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
  Settle();
  const size_t objects = engine.ObjectCount();
  // This overload is given no option, so the default applies: the new dialog is built, then turned
  // away because one is already up.
  dialogs->ShowDialog(static_cast<int>(DialogType::YesNo));
  Frames(1);
  EXPECT_EQ(dialogs->current, a);
  EXPECT_EQ(dialogs->dialogs, (std::vector<Dialog*>{a}));
  EXPECT_EQ(engine.ObjectCount(), objects) << "the refused copy is destroyed";
}

TEST_F(DialogFixture, StackThenClosingTheTopShowsTheSameDialogAgainWithTheOverlayOn) {
  Dialog* a = Show(DialogType::Ok, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
  Settle();
  Dialog* b = Show(DialogType::YesNo, DialogShow::STACK);
  GameObject* bObject = &b->gameObject();  // b itself is freed with it
  // STACK switches the lower dialog off but keeps its place in the list, below the new one at the
  // back.
  EXPECT_FALSE(a->gameObject().activeSelf());
  EXPECT_FALSE(a->isShowing);
  EXPECT_EQ(dialogs->dialogs, (std::vector<Dialog*>{a, b}));
  Settle();
  b->Close();
  EXPECT_EQ(dialogs->current, a);
  EXPECT_TRUE(a->gameObject().activeSelf());
  EXPECT_TRUE(a->isShowing);
  EXPECT_EQ(dialogs->dialogs, (std::vector<Dialog*>{a})) << "re-shown without a second push";
  // The stack is right straight after Close; the overlay is read one frame later.
  Frames(1);
  EXPECT_TRUE(OverlayOn());
  Settle();
  EXPECT_FALSE(Alive(bObject));
  a->Close();
  Frames(1);
  EXPECT_FALSE(OverlayOn());
}

// Its owner destroyed under it (a screen's part that goes while its dialog is up), a dialog that
// never closed leaves the stack, and the one under it is shown again and answers the back key.
TEST_F(DialogFixture, ATopDialogDestroyedWithoutClosingLeavesTheStackToTheOneUnderIt) {
  Dialog* a = Show(DialogType::Ok, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
  Settle();
  Dialog* b = Show(DialogType::YesNo, DialogShow::STACK);
  Settle();
  // This goes round Close, so the stack has to be put right in the frames that follow.
  engine.Destroy(&b->gameObject());
  Frames(2);
  EXPECT_EQ(dialogs->dialogs, (std::vector<Dialog*>{a}));
  EXPECT_EQ(dialogs->current, a);
  EXPECT_TRUE(a->isShowing);
  Settle();
  // The key shows that A really is back in charge: it closes A and is not passed on to the screen.
  Key(Key::Escape);
  Settle();
  EXPECT_EQ(dialogs->current, nullptr);
  EXPECT_EQ(screenBackKeys, 0);
}

TEST_F(DialogFixture, ReplaceCurrentClosesAndPopsTheDialogOnScreen) {
  Dialog* a = Show(DialogType::Ok, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
  GameObject* aObject = &a->gameObject();  // a itself is freed with it
  Settle();
  // A leaves the stack inside this call, though its object stays in the scene while the hide clip
  // plays. B is therefore alone in the list from the start.
  Dialog* b = Show(DialogType::YesNo, DialogShow::REPLACE_CURRENT);
  EXPECT_FALSE(a->isShowing);
  EXPECT_EQ(dialogs->dialogs, (std::vector<Dialog*>{b}));
  EXPECT_EQ(dialogs->current, b);
  Settle();
  EXPECT_FALSE(Alive(aObject)) << "gone once its hide clip played";
  EXPECT_TRUE(OverlayOn());
  b->Close();
  EXPECT_TRUE(dialogs->dialogs.empty());
  EXPECT_EQ(dialogs->current, nullptr);
  Frames(1);
  EXPECT_FALSE(OverlayOn());
}

TEST_F(DialogFixture, OverCurrentKeepsBothUpAndClosingTheTopGivesTheLowerOneBack) {
  Dialog* a = Show(DialogType::Ok, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
  Settle();
  Dialog* b = Show(DialogType::YesNo, DialogShow::OVER_CURRENT);
  // Unlike STACK, OVER_CURRENT leaves the lower dialog active; only `current` moves to the new
  // one.
  EXPECT_TRUE(a->gameObject().activeSelf());
  EXPECT_TRUE(b->gameObject().activeSelf());
  EXPECT_EQ(dialogs->current, b);
  Settle();
  b->Close();
  EXPECT_EQ(dialogs->current, a);
  EXPECT_EQ(dialogs->dialogs, (std::vector<Dialog*>{a}));
}

TEST_F(DialogFixture, ADialogClosedOutsideIdleIsDestroyedAtOnceAndAnIdleOneAfterItsHideClip) {
  Dialog* early = Show(DialogType::Ok, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
  GameObject* earlyObject = &early->gameObject();  // early itself is freed with it
  Frames(2);                                       // still in its "show" clip
  ASSERT_FALSE(early->IsIdle());
  // Outside Idle there is no hide clip to wait for, so one frame is enough for the object to go.
  early->Close();
  Frames(1);
  EXPECT_FALSE(Alive(earlyObject));

  Dialog* settled = Show(DialogType::Ok, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);

  GameObject* settledObject = &settled->gameObject();  // settled itself is freed with it
  Settle();
  settled->Close();
  // The dialog can still be read after Close, because its object lives until the clip ends.
  EXPECT_EQ(settled->anim->CurrentState(), DialogLook::kHideState);
  // The clip's length in whole frames, rounded down. The checks stand two frames before that count
  // and two after it (minus 2, then plus 4), so the rounding and the frame on which the clip
  // starts do not matter.
  const int hideFrames = static_cast<int>(settled->anim->StateLength(settled->hidingAnimation) / kFrame);
  Frames(hideFrames - 2);
  EXPECT_TRUE(Alive(settledObject));
  Frames(4);
  EXPECT_FALSE(Alive(settledObject));
}

TEST_F(DialogFixture, AStackRequestDuringTheShowClipLeavesADialogThatStillClosesNormally) {
  Dialog* a = Show(DialogType::Ok, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
  GameObject* aObject = &a->gameObject();  // a itself is freed with it
  Frames(3);                               // mid "show"
  // STACK switches A off in the middle of its show clip. If A came back still in that state, it
  // would not count as idle and its later Close would skip the hide clip.
  Dialog* b = Show(DialogType::YesNo, DialogShow::STACK);
  Settle();
  b->Close();
  EXPECT_EQ(dialogs->current, a);
  EXPECT_TRUE(a->isShowing) << "back in Idle when re-shown, so it shows";
  Settle();
  a->Close();
  EXPECT_EQ(a->anim->CurrentState(), DialogLook::kHideState) << "closes with its hide clip";
  Settle();
  EXPECT_FALSE(Alive(aObject));
  EXPECT_TRUE(dialogs->dialogs.empty());
  // A click that reaches the screen's button shows that no dialog is left to hold it back.
  Click(*engine.Find("ScreenButton"));  // the screen's button answers again
  EXPECT_EQ(screenClicks, 1);
}

TEST_F(DialogFixture, OneBackKeyClosesOneDialogAndOnlyThenReachesTheScreen) {
  Dialog* a = Show(DialogType::Ok, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
  Settle();
  Show(DialogType::YesNo, DialogShow::OVER_CURRENT);
  Settle();
  // Two dialogs are up and one key is pushed. A must not act on the key that closed the dialog
  // above it.
  Key(Key::Escape);
  EXPECT_EQ(dialogs->current, a);
  EXPECT_EQ(dialogs->dialogs.size(), 1u);
  Settle();
  Key(Key::Escape);
  EXPECT_EQ(dialogs->current, nullptr);
  EXPECT_EQ(screenBackKeys, 0) << "a key a dialog took goes no further";
  Settle();
  Key(Key::Escape);
  EXPECT_EQ(screenBackKeys, 1);
}

TEST_F(DialogFixture, ADialogThatRefusesTheBackKeyStillKeepsItFromTheScreen) {
  Dialog* a = Show(DialogType::Ok, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
  a->enableEscape = false;
  Settle();
  Key(Key::Escape);
  EXPECT_EQ(dialogs->current, a);
  EXPECT_EQ(screenBackKeys, 0);
}

TEST_F(DialogFixture, UnderADialogNoButtonAnswersAndOnlyTheTopDialogsDo) {
  GameObject* screenButton = engine.Find("ScreenButton");
  // Clicking once with no dialog up shows that the button works, so the unchanged count later is
  // due to the dialog.
  Click(*screenButton);
  ASSERT_EQ(screenClicks, 1);
  int oks = 0;
  dialogs->ShowOkDialog(
      "Note", "Something happened.", [&] { ++oks; }, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
  Dialog* a = dialogs->current;
  Settle();
  Click(*screenButton);  // now under the card
  ClickAt({20, 20});     // and a corner outside the card
  EXPECT_EQ(screenClicks, 1);
  Dialog* b = Show(DialogType::YesNo, DialogShow::OVER_CURRENT);
  Settle();
  // OVER_CURRENT leaves A's button visible, so the click lands where it is drawn, yet only B may
  // answer.
  Click(*Part(a, DialogTemplates::kOkButton));  // under B now, though still on screen
  EXPECT_EQ(oks, 0);
  b->Close();
  Settle();
  Click(*Part(a, DialogTemplates::kOkButton));
  EXPECT_EQ(oks, 1);
}

TEST_F(DialogFixture, TemplatesAreCheckedWhenADialogIsAskedFor) {
  EXPECT_THROW(dialogs->GetDialog(DialogType::Settings), DialogError) << "an empty slot";
  // The slot count is the first value past the end, and -1 in the next check lies just before the
  // start.
  EXPECT_THROW(dialogs->GetDialog(static_cast<DialogType>(kDialogTypeSlots)), DialogError);
  EXPECT_THROW(dialogs->GetDialog(static_cast<DialogType>(-1)), DialogError);
  EXPECT_THROW(dialogs->ShowDialog(7), DialogError);
  // A YesNo slot holding some other dialog cannot take a question.
  dialogs->baseDialogs[static_cast<size_t>(DialogType::YesNo)] = DialogTemplates::Ok;
  EXPECT_THROW(dialogs->ShowYesNoDialog("?", "?", nullptr, nullptr, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING),
               DialogError);
  // A request that throws must leave nothing on screen.
  EXPECT_EQ(dialogs->current, nullptr);
  // GetDialog only builds the dialog and sets its type; putting it up is left to ShowDialog.
  Dialog* made = dialogs->GetDialog(DialogType::Ok);
  EXPECT_EQ(made->dialogType, DialogType::Ok);
  EXPECT_FALSE(made->gameObject().activeSelf()) << "not yet shown";
}

TEST_F(DialogFixture, AYesNoQuestionRunsItsAnswerOnceAndCloses) {
  int yes = 0, no = 0;
  dialogs->ShowYesNoDialog(
      "Reset?", "All your progress goes.", [&] { ++yes; }, [&] { ++no; }, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
  // The cast proves that the dialog on screen is of the question's own type, which also gives
  // access to its title.
  auto* dialog = dynamic_cast<YesNoDialog*>(dialogs->current);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->title->text, "Reset?");
  EXPECT_EQ(dialog->message->text(), "All your progress goes.");
  EXPECT_TRUE(dialogs->IsDialogShowing(DialogType::YesNo));
  Settle();
  GameObject* yesButton = Part(dialog, DialogTemplates::kYesButton);
  Click(*yesButton);
  // The object is still in the scene during its hide clip, so the button is there to be hit, but
  // the answer must not run twice.
  Click(*yesButton);  // a second click while it hides
  EXPECT_EQ(yes, 1);
  EXPECT_EQ(no, 0);
  EXPECT_FALSE(dialogs->IsDialogShowing());
}

TEST_F(DialogFixture, OpenedAndClosedAreToldForTheFirstAndTheLastDialog) {
  int opened = 0, closed = 0;
  dialogs->onDialogsOpened.Subscribe([&] { ++opened; });
  dialogs->onDialogsClosed.Subscribe([&] { ++closed; });
  Dialog* a = Show(DialogType::Ok, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
  Settle();
  Dialog* b = Show(DialogType::YesNo, DialogShow::STACK);
  Settle();
  b->Close();  // A comes back: told as an opening, not as a closing
  EXPECT_EQ(closed, 0);
  Settle();
  a->Close();
  EXPECT_EQ(closed, 1);
  // The three openings are A, B, and A again when B closes. Only the Close that empties the stack
  // is told as a closing.
  EXPECT_EQ(opened, 3);
}

TEST_F(DialogFixture, ADialogDrawsItsShowPoseInTheFrameItIsShown) {
  Dialog* a = Show(DialogType::Ok, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
  auto* group = a->gameObject().GetComponent<CanvasGroup>();
  // No frame is stepped between Show and this check, so the clip's first pose must be applied
  // within ShowDialog itself.
  EXPECT_EQ(group->alpha, 0.f) << "not a frame at full size and opacity before the clip starts";
  EXPECT_LT(a->gameObject().FindChild(DialogLook::kCardName)->localScale.x, 1.f);
}

TEST_F(DialogFixture, TheFirstHowToPlayCloseStoresItAndTellsTheHooksOnce) {
  int told = 0;
  // The event is static and outlives this test. Without the Unsubscribe below, a later close could
  // call a lambda whose `told` is gone.
  const auto token = Dialog::onHowtoPlayFirstClosed.Subscribe([&] { ++told; });
  // The first round stores that the tutorial was seen; the second finds it stored and tells
  // nobody.
  for (int round = 0; round < 2; ++round) {
    Dialog* howto = Show(DialogType::HowtoPlay, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
    Settle();
    Click(*Part(howto, DialogTemplates::kGotItButton));
    Settle();
  }
  Dialog::onHowtoPlayFirstClosed.Unsubscribe(token);
  EXPECT_EQ(told, 1);
  EXPECT_EQ(store->GetInt("tutorialshown", 0), 1);
}

TEST_F(DialogFixture, ThePauseMenuGoesOnClosesOrLeads) {
  Dialog* pause = Show(DialogType::Pause, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
  Settle();
  // Home and Menu only call their hooks here. The menu stays up, which is why the clicks after
  // them can still find its buttons.
  Click(*Part(pause, DialogTemplates::kHomeButton));
  Click(*Part(pause, DialogTemplates::kMenuButton));
  EXPECT_EQ(homes, 1);
  EXPECT_EQ(menus, 1);
  Click(*Part(pause, DialogTemplates::kSoundToggle));
  EXPECT_FALSE(soundOn);
  Click(*Part(pause, DialogTemplates::kHowToPlayButton));
  EXPECT_TRUE(dialogs->IsDialogShowing(DialogType::HowtoPlay)) << "in place of the menu";
  EXPECT_EQ(dialogs->dialogs.size(), 1u);
  Settle();
  dialogs->CloseDialog(DialogType::Pause);  // not the one on top: nothing happens
  EXPECT_TRUE(dialogs->IsDialogShowing(DialogType::HowtoPlay));
  dialogs->CloseCurrentDialog();
  Settle();
  // The pointer must be taken again, since the earlier Pause dialog was destroyed after it gave
  // way to HowtoPlay.
  pause = Show(DialogType::Pause, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
  Settle();
  Click(*Part(pause, DialogTemplates::kContinueButton));
  EXPECT_FALSE(dialogs->IsDialogShowing());
}

TEST_F(DialogFixture, YesOnTheQuitQuestionQuitsTheGame) {
  Dialog* quit = Show(DialogType::QuitGame, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
  Settle();
  Click(*Part(quit, DialogTemplates::kYesButton));
  EXPECT_TRUE(engine.quitRequested());
}

TEST_F(DialogFixture, TheOverlayGoesWhenANewScreenHasLoaded) {
  Show(DialogType::Ok, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
  Frames(1);
  ASSERT_TRUE(OverlayOn());
  // The dialog is still up at this point, so the overlay goes off because of the call and not
  // because the stack emptied.
  overlay->GetComponent<DialogOverlay>()->OnSceneLoaded();
  EXPECT_FALSE(OverlayOn());
}

}  // namespace
}  // namespace Lumora

namespace Lumora {
namespace {
TEST_F(DialogFixture, ALongMessageGrowsItsCardAndKeepsTheButtonsClearOfIt) {
  dialogs->ShowOkDialog("Note", "Short.", nullptr, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
  // The height of a card with a short message is the base from which the growth below is measured.
  const float shortHeight = dialogs->current->gameObject().FindChild(DialogLook::kCardName)->size.y;
  dialogs->CloseCurrentDialog();
  Settle();
  dialogs->ShowOkDialog("Note",
                        "This message is long enough to need four or five lines on the card, so the card must grow "
                        "around it rather than let it run into its title and its button.",
                        nullptr, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
  Dialog* dialog = dialogs->current;
  GameObject* card = dialog->gameObject().FindChild(DialogLook::kCardName);
  const size_t lines = dialog->message->lines().size();
  ASSERT_GT(lines, 2u);
  // The card has room for two lines, and each further line adds one line height: five lines make
  // it three line heights taller.
  EXPECT_FLOAT_EQ(card->size.y, shortHeight + (lines - 2) * dialog->message->lineHeight);
  // The message is placed by its middle and y grows upwards, so half the text's height below that
  // point is its lower edge.
  const float messageBottom = dialog->message->gameObject().localPosition.y - lines * dialog->message->lineHeight / 2;
  GameObject* ok = card->FindChild(DialogTemplates::kOkButton);
  // The button's top edge must lie below the text. The next check keeps its bottom edge above the
  // card's, which is half the card's height below its centre.
  EXPECT_LT(ok->localPosition.y + ok->size.y / 2, messageBottom);
  EXPECT_GT(ok->localPosition.y - ok->size.y / 2, -card->size.y / 2) << "still on the card";
}
}  // namespace
}  // namespace Lumora

namespace Lumora {
namespace {

TEST_F(DialogFixture, AnOverlayKeptAcrossScreensHidesWhenTheNextScreenHasLoaded) {
  GameObject* kept = engine.CreateObject("KeptOverlay");
  auto* image = kept->AddComponent<Image>();
  kept->AddComponent<DialogOverlay>();
  // This keeps the overlay object when the scene changes, while the dialog that turned it on
  // belongs to the old scene.
  engine.DontDestroyOnLoad(kept);
  Show(DialogType::Ok, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
  Settle();
  ASSERT_TRUE(image->enabled()) << "on while the old screen's dialog is up";
  // The new scene is empty, so nothing in it could switch the kept overlay off; it has to hide
  // itself.
  engine.LoadScene("Next", [](Engine&) {});
  Frames(1);
  EXPECT_FALSE(image->enabled());
}

}  // namespace
}  // namespace Lumora
