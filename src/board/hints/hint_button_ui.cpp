/*
 * Resets the button's face on every enable; either pointer may be null and is then skipped.
 */
#include "board/hints/hint_button_ui.h"

#include "engine/game_object.h"
#include "engine/widgets.h"

namespace Lumora {

void HintButtonUI::OnEnable() {
  if (ImageToSetFalse) ImageToSetFalse->SetActive(false);
  if (InfoText) InfoText->text = FREE_TEXT;
}

}  // namespace Lumora
