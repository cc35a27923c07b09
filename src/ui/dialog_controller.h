#pragma once
// Whether a dialog is on screen. Dialogs count themselves in when they open and out when
// they close; the swipe input ignores the pointer while any is showing.
namespace Lumora {

class DialogController {
 public:
  static bool IsDialogShowing() { return openDialogs_ > 0; }
  static void DialogOpened() { ++openDialogs_; }
  static void DialogClosed() {
    if (openDialogs_ > 0) --openDialogs_;
  }
  static void ResetOpenDialogs() { openDialogs_ = 0; }

 private:
  static inline int openDialogs_ = 0;
};

}  // namespace Lumora
