#pragma once
// A modal window: shown and closed through its screen's DialogController, animated by its
// Animator (state "Idle", triggers "show" and "hide"). Closing tells the controller at once;
// the object itself goes when the hide clip has played.
#include <string>

#include "engine/action.h"
#include "engine/component.h"
#include "ui/dialog_type.h"

namespace Lumora {

class Animator;
class TextBlock;
class TextLabel;

// The type of a dialog that was not made from a template slot (the slow-level panel).
inline constexpr DialogType kNoDialogType = static_cast<DialogType>(-1);

class Dialog : public Component {
 public:
  static constexpr const char* kIdleState = "Idle";
  static constexpr const char* kShowTrigger = "show";
  static constexpr const char* kHideTrigger = "hide";

  Animator* anim = nullptr;     // taken from the dialog's own object when not set
  std::string hidingAnimation;  // the hide clip's state; its length is the close delay
  TextLabel* title = nullptr;
  TextBlock* message = nullptr;  // wrapped to the card's width
  Action<Dialog*> onDialogOpened;
  Action<Dialog*> onDialogClosed;
  Action<> onDialogCompleteClosed;
  Action<Dialog*> onButtonCloseClicked;
  DialogType dialogType = kNoDialogType;
  bool enableEscape = true;  // the back key closes it
  bool isShowing = false;

  // Raised the first time the how-to-play dialog is closed (the wheel shows its tutorial
  // hand, the ads forget the last ad's time). The layers above install these.
  static inline Action<> onHowtoPlayFirstClosed;

  ~Dialog() override;

  virtual void Show();
  virtual void Close();
  virtual void OnDialogCompleteClosed() {}

  void DoClose();
  // Put aside under a stacked dialog: inactive, not showing, still on the stack.
  void Hide();
  bool IsIdle() const;
  bool IsShowing() const { return isShowing; }
  void PlayButton();
  // The dialog's own close button.
  void CloseButtonClicked();

 protected:
  void Awake() override;

 private:
  void FirstHowtoPlayClose();
};

}  // namespace Lumora
