/*
 * Each answer runs its optional action before the sound and Close; Start replaces any earlier Yes
 * action.
 */
#include "ui/yes_no_dialog.h"

#include "engine/engine.h"

namespace Lumora {

void YesNoDialog::OnYesClick() {
  if (onYesClick) onYesClick();
  PlayButton();
  Close();
}

void YesNoDialog::OnNoClick() {
  if (onNoClick) onNoClick();
  PlayButton();
  Close();
}

void QuitGameDialog::Start() {
  onYesClick = [this] { engine().RequestQuit(); };
}

}  // namespace Lumora
