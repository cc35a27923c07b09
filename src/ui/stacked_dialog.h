#pragma once
// Dialogs that code opens over whatever screen is showing (the lucky wheel, the riddle quiz):
// built hidden under the dialog stack with the game's window card, then shown on top of it.
#include <string>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/math_types.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_look.h"

namespace Lumora::StackedDialog {

template <class D>
struct Parts {
  D* dialog = nullptr;
  GameObject* card = nullptr;
  GameObject* closeButton = nullptr;
};

// A hidden object named `name` under `parent` carrying a D, its card titled `title` and the
// card's close button.
template <class D>
Parts<D> Make(GameObject* parent, const char* name, Vec2 cardSize, const std::string& title) {
  GameObject* root = parent->engine().CreateObject(name, parent);
  root->SetActive(false);
  auto* dialog = root->AddComponent<D>();
  GameObject* card = DialogLook::MakeWindow(root, *dialog, cardSize, title);
  GameObject* closeButton = DialogLook::MakeCloseButton(card, *dialog, cardSize);
  return {dialog, card, closeButton};
}

// Makes a D with `make` under the stack and shows it on top.
template <class D>
D* Open(DialogController& dialogs, Dialog* (*make)(GameObject*)) {
  auto* dialog = static_cast<D*>(make(&dialogs.gameObject()));
  dialog->gameObject().SetActive(false);
  dialogs.ShowDialog(dialog, DialogShow::STACK);
  return dialog;
}

}  // namespace Lumora::StackedDialog
