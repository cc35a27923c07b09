/*
 * Drives the review sheet, the rate dialog, the information panel and the compulsory update panel
 * through real clicks and key presses, and checks what reaches the URL opener, the review service
 * and the stored values. The sheet tests call a ReviewSheet directly and read its answer from a
 * result that stays unset until the flow finishes. The other tests go through the home screen's
 * components, with a fake review service that counts requests. Dialogs and delays advance with
 * engine frames, so each action is followed by Settle() or a chosen number of frames before its
 * effect is checked.
 */
#include "engine/widgets.h"
#include "service_dialogs_fixture.h"
#include "services/remote/update_app_manager.h"
#include "services/review/information_and_rate_us.h"
#include "services/review/rate_dialog.h"
#include "services/review/review_sheet.h"
#include "services/review/show_rate_dialog.h"
#include "storage/cutils_prefs.h"
#include "storage/pref_access.h"
#include "ui/text_block.h"
#include "ui/toggle.h"

namespace Lumora {
namespace {

// ---- the review sheet (the desktop's in-app review service) ----

struct ReviewSheetTest : ServiceDialogsFixture {
  // The real sheet under test, separate from the fixture's fake review service, which these tests
  // do not use.
  ReviewSheet sheet{engine.mainThread()};
  std::optional<ReviewError> result;
  // Runs both steps of the flow: the request grants an info, and only that info is passed on to
  // the launch. An error from either step lands in result, where 0 means success.
  void Launch() {
    sheet.RequestReviewFlow([this](ReviewError error, ReviewInfo info) {
      if (error != 0) result = error;
      else sheet.LaunchReviewFlow(info, [this](ReviewError e) { result = e; });
    });
    Settle();
  }
};

TEST_F(ReviewSheetTest, FiveOrFourStarsOpenTheStorePageAndTheFlowSucceeds) {
  for (int stars : {5, 4}) {
    // Both the result and the opened pages outlast a pass, so they are cleared; otherwise the
    // four-star pass could succeed on what five stars left.
    result.reset();
    opener.opened.clear();
    Launch();
    ASSERT_TRUE(dialogs->current);
    EXPECT_FALSE(result.has_value());  // not until the sheet is closed
    ClickTop(ReviewSheetDialog::StarButtonName(stars).c_str());
    Settle();
    EXPECT_EQ(opener.opened, std::vector<std::string>{kStore}) << stars;
    EXPECT_EQ(result, 0) << stars;
    EXPECT_EQ(dialogs->current, nullptr);
  }
}

TEST_F(ReviewSheetTest, FewerStarsThankThePlayerAndOpenNothing) {
  Launch();
  ClickTop(ReviewSheetDialog::StarButtonName(2).c_str());
  ASSERT_TRUE(dialogs->current);
  EXPECT_EQ(dialogs->current->message->text(), ReviewSheetDialog::kThanksText);
  ClickTop(ReviewSheetDialog::StarButtonName(5).c_str());  // one rating per sheet
  // No button closes the sheet here: after the thanks it goes by itself within these 120 frames,
  // and the flow still reports success.
  Frames(120);
  EXPECT_TRUE(opener.opened.empty());
  EXPECT_EQ(result, 0);
  EXPECT_EQ(dialogs->current, nullptr);
}

// Declining is not an error. The flow reports that it has finished, not whether the player rated.
TEST_F(ReviewSheetTest, NotNowClosesItAsASuccess) {
  Launch();
  ClickTop(ReviewSheetDialog::kNotNowButton);
  Settle();
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(opener.opened.empty());
}

TEST_F(ReviewSheetTest, ItCannotBeShownWithoutAStorePageOrAScreen) {
  ServiceSettings::Current().storeUrl = "";
  Launch();
  EXPECT_EQ(result, ReviewSheet::kNoStorePage);
  EXPECT_EQ(dialogs->current, nullptr);
  result.reset();
  // This id did not come from RequestReviewFlow(), so the launch is refused with an error of its
  // own, reported through the callback within a frame.
  sheet.LaunchReviewFlow(ReviewInfo{99}, [this](ReviewError e) { result = e; });  // never granted
  Frames(1);
  EXPECT_EQ(result, ReviewSheet::kUnknownRequest);
}

// A scene change takes the sheet's dialog away but not the request. The sheet is shown again on
// the new screen's dialog layer, and the caller hears nothing until the player closes it there.
TEST_F(ReviewSheetTest, ASheetWhoseScreenGoesComesBackOnTheNextScreen) {
  Launch();
  ASSERT_TRUE(dialogs->current);
  DialogController* next = nullptr;
  engine.LoadScene("Next", [&next](Engine& e) { next = DialogLayer::Create(UiBuilder::MakeCanvas(e), nullptr); });
  Frames(3);
  EXPECT_FALSE(result.has_value());
  ASSERT_NE(next, nullptr);
  ASSERT_NE(next->current, nullptr);
  EXPECT_NE(dynamic_cast<ReviewSheetDialog*>(next->current), nullptr);
  // The fixture's helpers act on this pointer, so it has to follow the new screen before anything
  // is settled or clicked.
  dialogs = next;
  Settle();
  ClickTop(ReviewSheetDialog::kNotNowButton);
  Settle();
  EXPECT_EQ(result, 0);
}

TEST_F(ReviewSheetTest, ItWaitsForAChangingScreenAndForAnotherDialogToClose) {
  bool changing = true;
  // While this hook returns true the launch is held back, so no sheet appears on a screen about to
  // go.
  sheet.screenChanging = [&changing] { return changing; };
  Launch();
  EXPECT_EQ(dialogs->current, nullptr);
  changing = false;
  // Shown before another frame runs, so the sheet finds this dialog already up when the screen
  // stops changing and has to wait a second time.
  dialogs->ShowOkDialog("Hello", "", nullptr, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
  Settle();
  EXPECT_EQ(dynamic_cast<ReviewSheetDialog*>(dialogs->current), nullptr);
  ClickTop(DialogTemplates::kOkButton);
  Settle();
  EXPECT_NE(dynamic_cast<ReviewSheetDialog*>(dialogs->current), nullptr);
}

TEST_F(ReviewSheetTest, NoSettledScreenInTimeIsAnError) {
  ReviewInfo granted;
  // The grant is taken while the first screen is still up and kept for later, because Launch()
  // would go straight on to the launch.
  sheet.RequestReviewFlow([&granted](ReviewError, ReviewInfo info) { granted = info; });
  Frames(1);
  engine.LoadScene("Elsewhere", [](Engine&) {});  // a screen with no dialogs
  Frames(2);
  sheet.LaunchReviewFlow(granted, [this](ReviewError e) { result = e; });
  // The wait is checked on both sides of its limit: no answer ten frames before it, and the error
  // by ten frames after it.
  Frames(ReviewSheet::kMaxWaitFrames - 10);
  EXPECT_FALSE(result.has_value());
  Frames(20);
  EXPECT_EQ(result, ReviewSheet::kNoScreen);
}

// ---- the rate dialog and when it shows ----

struct RateDialogTest : ServiceDialogsFixture {
  ShowRateDialog* rate() { return canvas->GetComponent<ShowRateDialog>(); }
};

// With no successful in-app review stored, Show() goes to the review service and opens no dialog
// of its own. The 0.3 s delay is 18 frames at 60 Hz, so one frame is too early and 21 are enough.
TEST_F(RateDialogTest, ShowAsksTheInAppReviewUntilOneSucceeded) {
  rate()->Show();
  Frames(1);
  EXPECT_EQ(review.requests, 0);  // 0.3 s later
  Frames(20);
  EXPECT_EQ(review.requests, 1);
  EXPECT_EQ(dialogs->current, nullptr);
}

// A stored successful review switches Show() from the review service to the game's own dialog, and
// the stored refusal then silences that dialog too.
TEST_F(RateDialogTest, AfterASuccessfulReviewTheOwnDialogShowsUnlessToldNotTo) {
  WritePref(PrefCatalog::IarAskedSuccessfully, 1);
  WritePref(PrefCatalog::RateDoNotAskAgain, 1);
  rate()->Show();
  Settle();
  EXPECT_EQ(dialogs->current, nullptr);
  EXPECT_EQ(review.requests, 0);

  WritePref(PrefCatalog::RateDoNotAskAgain, 0);
  rate()->Show();
  // Ten frames are about 0.17 s and twenty about 0.33 s, on either side of the 0.3 s delay.
  Frames(10);
  EXPECT_EQ(dialogs->current, nullptr);
  Frames(10);
  ASSERT_TRUE(dialogs->current);
  EXPECT_EQ(dialogs->current->dialogType, DialogType::RateGame);
  EXPECT_NE(dynamic_cast<RateDialog*>(dialogs->current), nullptr);
}

// No earlier review is stored, so without the rated mark this Show() would have asked the review
// service.
TEST_F(RateDialogTest, ARatedGameIsNeverAsked) {
  CUtils::SetRateGame();
  rate()->Show();
  Settle();
  EXPECT_EQ(review.requests, 0);
  EXPECT_EQ(dialogs->current, nullptr);
}

TEST_F(RateDialogTest, YesOpensTheStoreAndCountsTheGameRated) {
  WritePref(PrefCatalog::IarAskedSuccessfully, 1);
  rate()->Show();
  Settle();
  ClickTop("YesButton");
  Settle();
  EXPECT_EQ(opener.opened, std::vector<std::string>{kStore});
  EXPECT_TRUE(CUtils::IsGameRated());
  EXPECT_EQ(dialogs->current, nullptr);
  rate()->Show();  // rated now: never again
  Settle();
  EXPECT_EQ(dialogs->current, nullptr);
}

TEST_F(RateDialogTest, NoOnlyClosesAndTheToggleFlipsTheStoredChoice) {
  WritePref(PrefCatalog::IarAskedSuccessfully, 1);
  rate()->Show();
  Settle();
  ClickTop(RateDialog::kDoNotAskButton);
  EXPECT_EQ(ReadPref(PrefCatalog::RateDoNotAskAgain), 1);
  EXPECT_TRUE(TopPart(RateDialog::kDoNotAskButton)->GetComponent<Toggle>()->isOn());
  ClickTop(RateDialog::kDoNotAskButton);
  EXPECT_EQ(ReadPref(PrefCatalog::RateDoNotAskAgain), 0);
  // The third press leaves the choice at 1 again. The game is not rated, so this stored choice is
  // what silences the last Show().
  ClickTop(RateDialog::kDoNotAskButton);
  ClickTop("NoButton");
  Settle();
  EXPECT_EQ(dialogs->current, nullptr);
  EXPECT_TRUE(opener.opened.empty());
  EXPECT_FALSE(CUtils::IsGameRated());
  rate()->Show();  // ticked: not asked again
  Settle();
  EXPECT_EQ(dialogs->current, nullptr);
}

// ---- the information panel ----

TEST_F(ServiceDialogsFixture, TheInformationPanelShowsTheVersionAndOpensThePages) {
  Click(*Named(HomeServices::kInfoButton));
  Settle();
  auto* panel = dynamic_cast<InformationAndRateUs*>(dialogs->current);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->VersionText->text, std::string("Version ") + LUMORA_VERSION);
  ClickTop(InformationAndRateUs::kPrivacyButton);
  ClickTop(InformationAndRateUs::kRateUsButton);
  EXPECT_EQ(opener.opened, (std::vector<std::string>{"file:///opt/lumora/content/docs/privacy.html", kStore}));
  ClickTop(InformationAndRateUs::kReviewButton);
  // Three frames are far less than the rate dialog's 0.3 s delay, so the panel's review button
  // asks at once.
  Frames(3);
  EXPECT_EQ(review.requests, 1);
}

TEST_F(ServiceDialogsFixture, WithoutAStorePageNothingOffersARating) {
  EXPECT_TRUE(Named(HomeServices::kRateButton)->activeSelf());
  ServiceSettings::Current().storeUrl = "";
  // The store page is looked at when the button is made: this one starts hidden, while the
  // fixture's button, made earlier with a page set, was active.
  GameObject* bare = HomeServices::AddRateButton(canvas, {100, 100});
  EXPECT_FALSE(bare->activeSelf());
  dialogs->ShowDialog(InformationAndRateUs::Make(*dialogs), DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
  Settle();
  ASSERT_NE(dialogs->current, nullptr);
  EXPECT_NE(TopPart(InformationAndRateUs::kPrivacyButton), nullptr);
  // In the panel the two rating buttons are left out altogether, not just hidden, so looking them
  // up gives null.
  EXPECT_EQ(TopPart(InformationAndRateUs::kRateUsButton), nullptr);
  EXPECT_EQ(TopPart(InformationAndRateUs::kReviewButton), nullptr);
}

// ---- the compulsory update panel on the home screen ----

TEST_F(ServiceDialogsFixture, TheCompulsoryUpdatePanelCannotBeClosedAndLeadsToTheStore) {
  // The manager outlives a single test, so it is reset here and again at the end to keep its panel
  // from carrying over.
  UpdateAppManager::ResetForTest();
  UpdateAppManager* manager = UpdateAppManager::GetInstance();
  ASSERT_NE(manager, nullptr);
  manager->ShowUpdatePanel(true);
  Settle();
  ASSERT_NE(dialogs->current, nullptr);
  // Comparing the object itself shows that this very panel is still on top after the back key and
  // the click beneath it, not some other dialog.
  EXPECT_EQ(&dialogs->current->gameObject(), manager->UpdatePanel);
  EXPECT_FALSE(manager->UpdatePanelCloseButton->activeSelf());
  Key(Key::Escape);
  Settle();
  EXPECT_EQ(&dialogs->current->gameObject(), manager->UpdatePanel);
  Click(*Named(HomeServices::kInfoButton));  // nothing under it takes the pointer
  Settle();
  EXPECT_EQ(&dialogs->current->gameObject(), manager->UpdatePanel);
  ClickTop(UpdateAppManager::kUpdateButton);
  EXPECT_EQ(opener.opened, std::vector<std::string>{kStore});
  UpdateAppManager::ResetForTest();
}

}  // namespace
}  // namespace Lumora
