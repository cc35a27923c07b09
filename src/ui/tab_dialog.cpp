/*
 * Switches tabs by showing the chosen content and hiding the rest, through one hook call per tab.
 */
#include "ui/tab_dialog.h"

#include "engine/game_object.h"

namespace Lumora {

void TabDialog::TabChanged(int index) {
  PlayButton();
  currentTab = index;
  const int count = static_cast<int>(tabContents.size());
  for (int i = 0; i < count; ++i) {
    TabVisible(i);
    if (i == index) TabSelected(i);
    else TabUnselected(i);
  }
}

void TabDialog::SetCurrentTab(int index) {
  // Skips the tab already current; TabChanged itself reruns everything.
  if (index != currentTab) TabChanged(index);
}

void TabDialog::TabSelected(int index) {
  // Null entries are skipped, but the index must be within tabContents.
  if (GameObject* content = tabContents[static_cast<size_t>(index)]) content->SetActive(true);
}

void TabDialog::TabUnselected(int index) {
  if (GameObject* content = tabContents[static_cast<size_t>(index)]) content->SetActive(false);
}

}  // namespace Lumora
