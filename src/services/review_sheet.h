#pragma once
// The desktop's in-app review: the game's own sheet over the screen, one to five stars. Four
// or five stars open the game's store page; fewer thank the player. A flow succeeds once the
// sheet was shown and closed; it fails when it cannot be shown (no store page configured,
// or no screen to show it on) or when the screen goes before the sheet was closed.
#include <functional>
#include <memory>

#include "engine/in_app_review_service.h"
#include "ui/dialog.h"

namespace Lumora {

class DialogController;
class MainThreadQueue;

class ReviewSheet : public InAppReviewService {
 public:
  enum Error : ReviewError { kNoStorePage = 1, kNoScreen = 2, kUnknownRequest = 3, kDismissed = 4 };

  explicit ReviewSheet(MainThreadQueue& mainThread);
  ~ReviewSheet() override;

  void RequestReviewFlow(std::function<void(ReviewError, ReviewInfo)> done) override;
  void LaunchReviewFlow(ReviewInfo info, std::function<void(ReviewError)> done) override;

 private:
  MainThreadQueue& mainThread_;
  int lastGranted_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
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
