#include "ui/dialog_controller.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/instance_slot.h"
#include "engine/widgets.h"
#include "ui/dialog.h"
#include "ui/dialog_look.h"
#include "ui/focus_ring.h"
#include "ui/input_cover.h"
#include "ui/ok_dialog.h"
#include "ui/text_block.h"
#include "ui/yes_no_dialog.h"

namespace Lumora {

DialogController* DialogController::instance = nullptr;

void DialogController::Awake() {
  instance = this;
  // The engine's widgets ask this one question before taking the pointer.
  // A cover over everything (a video ad) answers first: only its own widgets take the pointer.
  SetPointerGate([](const GameObject& object) {
    if (InputCover::HoldsInput(object.engine().clock().frameCount())) return InputCover::Allows(object);
    return !instance || instance->AcceptsPointer(object);
  });
  focus = gameObject().AddComponent<FocusRing>();
}

void DialogController::OnDestroy() {
  ForgetInstance(instance, this);
  current = nullptr;
  dialogs.clear();
}

Dialog* DialogController::GetDialog(DialogType type) {
  const int slot = static_cast<int>(type);
  if (slot < 0 || slot >= static_cast<int>(baseDialogs.size()))
    throw DialogError("no dialog template slot for type " + std::to_string(slot));
  if (!baseDialogs[static_cast<size_t>(slot)])
    throw DialogError("dialog template slot " + std::to_string(slot) + " is empty");
  Dialog* dialog = baseDialogs[static_cast<size_t>(slot)](&gameObject());
  if (!dialog) throw DialogError("dialog template " + std::to_string(slot) + " made nothing");
  dialog->dialogType = type;
  GameObject& object = dialog->gameObject();
  object.SetParent(&gameObject());
  object.localPosition = {0, 0, 0};
  object.localRotation = 0;
  object.SetActive(false);  // shown by ShowDialog
  return dialog;
}

void DialogController::ShowDialog(DialogType type, DialogShow option) { ShowDialog(GetDialog(type), option); }

void DialogController::ShowDialog(int type) {
  ShowDialog(static_cast<DialogType>(type), DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
}

void DialogController::ShowDialog(Dialog* dialog, DialogShow option) {
  if (!dialog) return;
  if (current) {
    switch (option) {
      case DialogShow::DONT_SHOW_IF_OTHERS_SHOWING:
        engine().Destroy(&dialog->gameObject());
        return;
      case DialogShow::REPLACE_CURRENT:
        current->Close();
        break;  // pops it
      case DialogShow::STACK:
        current->Hide();
        break;
      case DialogShow::SHOW_PREVIOUS:
      case DialogShow::OVER_CURRENT:
        break;
    }
  }
  current = dialog;
  if (option != DialogShow::SHOW_PREVIOUS) {
    dialog->onDialogOpened.Subscribe([this](Dialog* d) { OnOneDialogOpened(d); });
    dialog->onDialogClosed.Subscribe([this](Dialog* d) { OnOneDialogClosed(d); });
    dialogs.push_back(dialog);
  }
  dialog->Show();
  onDialogsOpened.Raise();
}

void DialogController::Forget(const Dialog* dialog) {
  std::erase(dialogs, dialog);
  if (current == dialog) current = nullptr;
}

void DialogController::OnOneDialogClosed(Dialog* dialog) {
  if (dialog != current) return;
  current = nullptr;
  closedFrame_ = engine().clock().frameCount();
  if (!dialogs.empty()) dialogs.pop_back();
  if (dialogs.empty()) onDialogsClosed.Raise();
  else ShowDialog(dialogs.back(), DialogShow::SHOW_PREVIOUS);
}

namespace {
template <class T>
T* MakeTyped(DialogController& controller, DialogType type, const char* className) {
  Dialog* made = controller.GetDialog(type);
  auto* typed = dynamic_cast<T*>(made);
  if (!typed) {
    controller.engine().Destroy(&made->gameObject());
    throw DialogError(std::string("the template of dialog type ") + std::to_string(static_cast<int>(type)) +
                      " is not a " + className);
  }
  return typed;
}

void SetTexts(Dialog& dialog, const std::string& title, const std::string& content);
}  // namespace

void DialogController::ShowYesNoDialog(const std::string& title, const std::string& content,
                                       std::function<void()> onYesListener, std::function<void()> onNoListener,
                                       DialogShow option) {
  auto* dialog = MakeTyped<YesNoDialog>(*this, DialogType::YesNo, "YesNoDialog");
  SetTexts(*dialog, title, content);
  dialog->onYesClick = std::move(onYesListener);
  dialog->onNoClick = std::move(onNoListener);
  ShowDialog(dialog, option);
}

void DialogController::ShowOkDialog(const std::string& title, const std::string& content,
                                    std::function<void()> onOkListener, DialogShow option) {
  auto* dialog = MakeTyped<OkDialog>(*this, DialogType::Ok, "OkDialog");
  SetTexts(*dialog, title, content);
  dialog->onOkClick = std::move(onOkListener);
  ShowDialog(dialog, option);
}

void DialogController::CloseCurrentDialog() {
  if (current) current->Close();
}

void DialogController::CloseDialog(DialogType type) {
  if (current && current->dialogType == type) current->Close();
}

bool DialogController::IsDialogShowing(DialogType type) const { return current && current->dialogType == type; }

bool DialogController::AcceptsPointer(const GameObject& object) const {
  // A press and release in one frame that closed a dialog is spent: nothing under it clicks too.
  if (closedFrame_ == engine().clock().frameCount()) return false;
  for (const GameObject* o = &object; o; o = o->parent())
    if (const Dialog* dialog = o->GetComponent<Dialog>())
      return dialog == current && dialog->isShowing;  // a dialog on its way out takes no second click
  return current == nullptr;
}

bool DialogController::HandleBackKey() {
  if (current) {
    // The dialog on top has the key, even one that does not close by it: nothing under a
    // dialog hears the back key.
    if (current->enableEscape) current->Close();
    return true;
  }
  if (!onBackKey) return false;
  onBackKey();
  return true;
}

GameObject* DialogController::KeyScope() const {
  if (GameObject* cover = InputCover::Current()) return cover;
  if (current) return current->isShowing ? &current->gameObject() : nullptr;
  return focus->screenScope;
}

void DialogController::Update() {
  if (!current && !dialogs.empty()) ShowDialog(dialogs.back(), DialogShow::SHOW_PREVIOUS);  // the top one went
  const Input& input = engine().input();
  // A cover answers its own back key; in the frame it went, the keys went with it.
  if (InputCover::HoldsInput(engine().clock().frameCount())) {
    focus->HandleKeys(InputCover::Current(), input);
    return;
  }
  if (input.BackPressed()) {
    HandleBackKey();
    return;
  }
  // What a key pressed may close or open a dialog: the screen hears none of this frame's keys.
  const bool hadDialog = current != nullptr;
  if (focus->HandleKeys(KeyScope(), input) || hadDialog || current) return;
  if (onScreenKeys) onScreenKeys(input);
}

namespace {
void SetTexts(Dialog& dialog, const std::string& title, const std::string& content) {
  if (dialog.title) dialog.title->text = title;
  if (dialog.message) {
    dialog.message->SetText(content);
    DialogLook::FitToMessage(dialog);
  }
}
}  // namespace

}  // namespace Lumora
