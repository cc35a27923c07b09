#pragma once
// A dialog with tabs: one button and one content per tab; choosing a tab shows its content
// and hides the others. Subclasses restyle the buttons in the three hooks.
#include <string>
#include <vector>

#include "ui/dialog.h"

namespace Lumora {

class GameObject;

class TabDialog : public Dialog {
 public:
  std::vector<GameObject*> tabButtons;
  std::vector<GameObject*> tabContents;
  std::vector<GameObject*> tabNameObjects;
  std::vector<std::string> tabName;
  int currentTab = -1;

  void TabChanged(int index);
  void SetCurrentTab(int index);

 protected:
  virtual void TabVisible(int) {}
  virtual void TabSelected(int index);
  virtual void TabUnselected(int index);
};

}  // namespace Lumora
