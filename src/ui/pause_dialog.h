#pragma once
// The pause menu of the game screen. The screens it leads to belong to the layers above,
// which install where Home and Menu go.
#include <functional>

#include "ui/dialog.h"

namespace Lumora {

class PauseDialog : public Dialog {
 public:
  std::function<void()> loadHome;  // the home screen, with the fade
  std::function<void()> loadMenu;  // the level selection, with the fade

  void OnContinueClick();
  void OnQuitClick();
  void OnMenuClick();
  void OnHomeClick();
  void OnHowToPlayClick();
  void OnShareClick();
};

}  // namespace Lumora
