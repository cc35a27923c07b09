/*
 * Runs the OK handler, if one is set, before closing.
 */
#include "ui/ok_dialog.h"

namespace Lumora {

void OkDialog::OnOkClick() {
  PlayButton();
  if (onOkClick) onOkClick();
  PlayButton();
  Close();
}

}  // namespace Lumora
