#pragma once
// The desktop's in-app review: the game's own sheet over the screen, one to five stars. Four
// or five stars open the game's store page; fewer thank the player. The sheet waits for a
// screen that is settled (not changing, no other dialog up): a review asked for as the win
// card leads on to the next level shows on that next level, and a sheet whose screen goes
// before it was closed comes back on the next one. A flow succeeds once the sheet was shown
// and closed; it fails when no store page is configured, or no settled screen comes in time.
#include <functional>
#include <string>

#include "engine/in_app_review_service.h"
#include "engine/lifetime.h"
#include "ui/dialog.h"

namespace Lumora {

class DialogController;
class MainThreadQueue;

class ReviewSheet : public InAppReviewService {
 public:
  enum Error : ReviewError { kNoStorePage = 1, kNoScreen = 2, kUnknownRequest = 3, kBusy = 4 };
  static constexpr int kMaxWaitFrames = 600;

  explicit ReviewSheet(MainThreadQueue& mainThread);
  ~ReviewSheet() override;

  // Tells whether the screen is changing now (the app installs the screen fader's answer).
  std::function<bool()> screenChanging;

  void RequestReviewFlow(std::function<void(ReviewError, ReviewInfo)> done) override;
  void LaunchReviewFlow(ReviewInfo info, std::function<void(ReviewError)> done) override;

 private:
  void WaitForScreen();
  void TryToShow();
  void ShowOn(DialogController& controller);

  MainThreadQueue& mainThread_;
  int lastGranted_ = 0;
  std::function<void(ReviewError)> pending_;  // the launch waiting for its sheet to close
  bool waiting_ = false;                      // a TryToShow is queued
  bool showing_ = false;
  int framesLeft_ = 0;
  Lifetime lifetime_;
};

// The sheet itself: five star buttons and "Not now".
class ReviewSheetDialog : public Dialog {
 public:
  static constexpr const char* kObjectName = "ReviewSheet";
  static constexpr const char* kNotNowButton = "NotNowButton";
  static constexpr const char* kThanksText = "Thank you for rating Lumora!";
  // "StarButton1" .. "StarButton5".
  static std::string StarButtonName(int stars);

  // Builds it (not shown) under the controller's layer.
  static ReviewSheetDialog* Make(DialogController& controller);

  void StarPressed(int stars);
  int chosenStars = 0;
  // Heard once, when the sheet has closed or was dropped with its screen (false then).
  std::function<void(bool closed)> onFinished;

 protected:
  void OnDialogCompleteClosed() override;
  void OnDestroy() override;

 private:
  void Finish(bool closed);
};

}  // namespace Lumora
