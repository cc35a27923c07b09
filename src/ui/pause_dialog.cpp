/*
 * Handles the pause menu's buttons: some close it, one swaps in another dialog, and Home and Menu
 * run callbacks installed from outside.
 */
#include "ui/pause_dialog.h"

#include "engine/engine.h"
#include "ui/dialog_controller.h"

namespace Lumora {

void PauseDialog::OnContinueClick() {
  PlayButton();
  Close();
}

void PauseDialog::OnQuitClick() { engine().RequestQuit(); }

void PauseDialog::OnMenuClick() {
  // An unset callback is skipped; nothing here closes the dialog itself.
  if (loadMenu) loadMenu();
  PlayButton();
}

void PauseDialog::OnHomeClick() {
  if (loadHome) loadHome();
  PlayButton();
}

void PauseDialog::OnHowToPlayClick() {
  PlayButton();
  if (DialogController::instance)
    DialogController::instance->ShowDialog(DialogType::HowtoPlay, DialogShow::REPLACE_CURRENT);
}

// Sharing is not offered; the button only closes the menu.
void PauseDialog::OnShareClick() {
  PlayButton();
  Close();
}

}  // namespace Lumora
