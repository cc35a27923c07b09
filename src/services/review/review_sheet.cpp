/*
 * Runs a review in two steps: RequestReviewFlow grants a numbered request, and LaunchReviewFlow
 * keeps the caller's callback in pending_ and queues a check that repeats each frame until a sheet
 * can be shown. The sheet reports its end through onFinished, which either answers the launch or
 * starts the wait again. The waiting_ and showing_ flags keep it to one queued check and one sheet
 * at a time. Queued work and the sheet's callback test the lifetime first, because they can run
 * after the service is gone.
 */
#include "services/review/review_sheet.h"

#include <utility>

#include "config/external_pages.h"
#include "engine/engine.h"
#include "engine/main_thread_queue.h"
#include "engine/widgets.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_look.h"
#include "ui/icons.h"
#include "ui/palette.h"
#include "ui/pointer_words.h"
#include "ui/text_block.h"
#include "ui/ui_builder.h"

namespace Lumora {
namespace {

constexpr Vec2 kCard{400, 300};
constexpr float kStarButton = 58;
constexpr float kThanksSeconds = 1.4f;

void StarIcon(ShapePainter& painter, float size) { Icons::Star(painter, 0, 0, size * 0.36f); }

}  // namespace

ReviewSheet::ReviewSheet(MainThreadQueue& mainThread) : mainThread_(mainThread) {}
ReviewSheet::~ReviewSheet() = default;

void ReviewSheet::RequestReviewFlow(std::function<void(ReviewError, ReviewInfo)> done) {
  ReviewError error = 0;
  if (!ExternalPages::HasStorePage()) error = kNoStorePage;
  else if (!DialogController::instance) error = kNoScreen;
  // Ids count up from 1, and 0 marks a refused request. The callback is posted, so it does not run
  // inside the caller's own call.
  const ReviewInfo info{error == 0 ? ++lastGranted_ : 0};
  mainThread_.Post([done = std::move(done), error, info] { done(error, info); });
}

void ReviewSheet::LaunchReviewFlow(ReviewInfo info, std::function<void(ReviewError)> done) {
  ReviewError error = 0;
  // Only the newest grant is accepted: after requests 1 and 2, launching 1 fails with
  // kUnknownRequest.
  if (info.id == 0 || info.id != lastGranted_) error = kUnknownRequest;
  else if (pending_) error = kBusy;
  if (error != 0) {
    mainThread_.Post([done = std::move(done), error] { done(error); });
    return;
  }
  pending_ = std::move(done);
  WaitForScreen();
}

void ReviewSheet::WaitForScreen() {
  // The count starts afresh even if a check is already queued; that check then goes on with the
  // full number of frames.
  framesLeft_ = kMaxWaitFrames;
  if (waiting_) return;
  waiting_ = true;
  mainThread_.Post([this, alive = lifetime_.watch()] {
    if (alive.alive()) TryToShow();
  });
}

// Once a frame until a settled screen is there (work posted from the queue runs next frame).
void ReviewSheet::TryToShow() {
  waiting_ = false;
  // Nothing is left to show, or a sheet is already up and will report by itself.
  if (!pending_ || showing_) return;
  DialogController* controller = DialogController::instance;
  const bool changing = screenChanging && screenChanging();
  if (controller && !changing && !controller->IsDialogShowing()) {
    ShowOn(*controller);
    return;
  }
  // Each failed try uses up one frame, so the 600th in a row gives up, about ten seconds at 60
  // frames a second.
  if (--framesLeft_ <= 0) {
    // pending_ is emptied before the callback runs, so a callback that launches again is not
    // turned away as busy.
    std::exchange(pending_, nullptr)(kNoScreen);
    return;
  }
  waiting_ = true;
  mainThread_.Post([this, alive = lifetime_.watch()] {
    if (alive.alive()) TryToShow();
  });
}

void ReviewSheet::ShowOn(DialogController& controller) {
  ReviewSheetDialog* sheet = ReviewSheetDialog::Make(controller);
  // Set before the dialog is shown, so a check that runs meanwhile cannot build a second sheet.
  showing_ = true;
  sheet->onFinished = [this, alive = lifetime_.watch()](bool closed) {
    if (!alive.alive()) return;
    showing_ = false;
    if (!closed) {  // its screen went first: it comes back on the next one
      WaitForScreen();
      return;
    }
    // Heard inside the dialog's own close; the answer waits for the loop.
    mainThread_.Post([done = std::exchange(pending_, nullptr)] {
      if (done) done(0);
    });
  };
  controller.ShowDialog(sheet, DialogShow::REPLACE_CURRENT);
}

std::string ReviewSheetDialog::StarButtonName(int stars) { return "StarButton" + std::to_string(stars); }

ReviewSheetDialog* ReviewSheetDialog::Make(DialogController& controller) {
  GameObject* root = controller.engine().CreateObject(kObjectName, &controller.gameObject());
  root->SetActive(false);
  auto* sheet = root->AddComponent<ReviewSheetDialog>();
  GameObject* card = DialogLook::MakeWindow(root, *sheet, kCard, "Enjoying Lumora?");
  sheet->message =
      DialogLook::MakeParagraph(card, "Message", PointerWords::PressCapital() + " a star to rate the game.", {0, 52});
  for (int stars = 1; stars <= 5; ++stars) {
    // Star 3 is in the middle and the step is 58 + 12 = 70, so the centres run from -140 to 140.
    const Vec2 centre{(stars - 3) * (kStarButton + 12), -10};
    GameObject* button = UiBuilder::MakeButton(
        card, StarButtonName(stars), "", centre, {kStarButton, kStarButton}, Palette::kGlow,
        [sheet, stars] { sheet->StarPressed(stars); }, UiBuilder::ClickSound::LeftToAction);
    UiBuilder::SetIcon(button, kStarButton, StarIcon);
  }
  DialogLook::MakeButton(card, kNotNowButton, "NOT NOW", {0, -100}, Palette::kOrange, [sheet] {
    sheet->PlayButton();
    sheet->Close();
  });
  return sheet;
}

void ReviewSheetDialog::StarPressed(int stars) {
  // A low rating leaves the sheet open for the thanks, so further presses can still arrive.
  if (chosenStars != 0 || !isShowing) return;  // one rating per sheet
  chosenStars = stars;
  PlayButton();
  if (stars >= 4) {
    ExternalPages::OpenStorePage();
    Close();
    return;
  }
  if (message) message->SetText(kThanksText);
  ScheduleTask(kThanksSeconds, [this] { Close(); });
}

void ReviewSheetDialog::OnDialogCompleteClosed() { Finish(true); }
void ReviewSheetDialog::OnDestroy() { Finish(false); }

void ReviewSheetDialog::Finish(bool closed) {
  // Closing and destruction both come here. The first one takes the callback, so a destroy after a
  // normal close reports nothing.
  if (!onFinished) return;
  auto finished = std::move(onFinished);
  // A moved-from std::function may still hold something, so it is emptied explicitly.
  onFinished = nullptr;
  finished(closed);
}

}  // namespace Lumora
