#include "screens/win_dialog.h"

#include "engine/engine.h"
#include "engine/scene_drawer.h"
#include "engine/widgets.h"
#include "ui/dialog_look.h"
#include "ui/icons.h"
#include "ui/palette.h"

namespace Lumora {

Dialog* WinDialog::Make(GameObject* parent) {
  GameObject* root = parent->engine().CreateObject("WinDialog", parent);
  root->SetActive(false);
  auto* dialog = root->AddComponent<WinDialog>();
  constexpr Vec2 kCard{360, 300};
  GameObject* card = DialogLook::MakeWindow(root, *dialog, kCard, kTitleText);
  dialog->title->gameObject().localPosition = {0, 50, 0};
  if (GameObject* face = card->FindChild("CardFace"))
    face->GetComponent<Image>()->paint = [](ShapePainter& p) {
      Icons::Star(p, -70, 112, 20);
      Icons::Star(p, 0, 124, 28);
      Icons::Star(p, 70, 112, 20);
    };
  dialog->detail = DialogLook::MakeMessage(card, "Detail", "", {0, 6});
  DialogLook::MakeButton(card, kNextButtonName, "NEXT", {0, -82}, Palette::kOrange, [dialog] { dialog->OnNextClick(); },
                         {200, 64});
  return dialog;
}

void WinDialog::OnNextClick() {
  PlayButton();
  Close();
}

void WinDialog::Update() {
  // Keyboard players go on with Enter or Space, while this card is the one on top.
  const Input& input = engine().input();
  if (!isShowing || !PointerAllowed(gameObject())) return;
  if (input.KeyPressed(Key::Enter) || input.KeyPressed(Key::Space)) OnNextClick();
}

}  // namespace Lumora
