#pragma once
// The one dialog stack of a screen, and the one answer to "is a modal up": it decides per
// show request whether the new dialog replaces, hides, covers or yields to the one on
// screen, shows the previous one again when the top one closes, and says when the first
// dialog opens and the last one closes. It also routes the back key (the top dialog first,
// then the screen), the keys (through its FocusRing: a cover over everything, else the top
// dialog, else the screen) and is the input gate (with a dialog up, only that dialog takes the
// pointer).
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/component.h"
#include "ui/dialog_type.h"

namespace Lumora {

class Dialog;
class FocusRing;
class GameObject;
class Input;

// A template slot that is empty, a type outside the templates, or a template of the wrong
// class for a typed show call.
class DialogError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class DialogController : public Component {
 public:
  // Builds one dialog (inactive is fine; it is shown by the controller) under `parent`.
  using Template = std::function<Dialog*(GameObject* parent)>;

  // The controller of the screen now showing; null between screens.
  static DialogController* instance;

  Dialog* current = nullptr;
  std::vector<Template> baseDialogs = std::vector<Template>(kDialogTypeSlots);  // by DialogType value
  Action<> onDialogsOpened;
  Action<> onDialogsClosed;
  std::vector<Dialog*> dialogs;  // the stack; the top is the last
  // What the back key does on this screen when no dialog is up (may be empty).
  std::function<void()> onBackKey;
  // The screen's own keys, heard when no dialog is up and the focus ring took none (may be empty).
  std::function<void(const Input&)> onScreenKeys;
  // The keyboard's ring through the top dialog's widgets; made with the controller.
  FocusRing* focus = nullptr;

  // A new, not yet shown copy of the template of `type`, at the controller's place.
  Dialog* GetDialog(DialogType type);
  void ShowDialog(DialogType type, DialogShow option);
  void ShowDialog(int type);
  void ShowDialog(Dialog* dialog, DialogShow option);
  void ShowYesNoDialog(const std::string& title, const std::string& content, std::function<void()> onYesListener,
                       std::function<void()> onNoListener, DialogShow option);
  void ShowOkDialog(const std::string& title, const std::string& content, std::function<void()> onOkListener,
                    DialogShow option);
  void CloseCurrentDialog();
  void CloseDialog(DialogType type);
  bool IsDialogShowing() const { return current != nullptr; }
  bool IsDialogShowing(DialogType type) const;
  void OnOneDialogOpened(Dialog*) {}
  void OnOneDialogClosed(Dialog* dialog);
  // A dialog that goes without closing (its owner was destroyed under it) leaves the stack;
  // the one under it, if any, comes back at the next frame.
  void Forget(const Dialog* dialog);

  // The input gate: whether a widget on `object` may take the pointer now. With a dialog
  // up, only the widgets of that dialog may; a dialog that is closing takes nothing.
  bool AcceptsPointer(const GameObject& object) const;
  // Answers the back key once: closes the top dialog (when it lets the key close it), or,
  // with no dialog up, runs the screen's action. True when someone took it.
  bool HandleBackKey();
  // What has the keys now: a cover over everything, else the top dialog while it shows, else
  // what the screen gave the focus ring (null: the screen's own keys).
  GameObject* KeyScope() const;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  long closedFrame_ = -1;  // the frame the last dialog closed in: it took that frame's pointer
};

}  // namespace Lumora
