/*
 * Puts an open dialog into one spoken passage. Describe gathers the dialog's loose texts from its
 * object tree and its buttons from ScreenControls, and joins them through SpokenText; Announce
 * hands the result to the Narrator. Button captions are left out of the texts so that they are
 * heard once, among the buttons.
 */
#include "ui/access/spoken_dialog.h"

#include <algorithm>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/widgets.h"
#include "ui/access/narrator.h"
#include "ui/access/screen_controls.h"
#include "ui/access/spoken_text.h"
#include "ui/dialog.h"

namespace Lumora::SpokenDialog {
namespace {

struct Placed {
  std::string text;
  Vec2 at;  // screen pixels
};

// The texts that are not a button's caption, where they stand on screen.
void CollectTexts(const GameObject& object, const TextLabel* title, std::vector<Placed>& out) {
  // A button ends the walk for everything beneath it, not just for itself.
  if (!object.activeSelf() || object.IsDestroyed() || object.GetComponent<Button>()) return;
  // The title is told apart by its pointer, because Describe speaks it first on its own.
  if (const auto* label = object.GetComponent<TextLabel>(); label && label != title && !label->text.empty())
    out.push_back({label->text, object.engine().camera().WorldToScreen(object.WorldPosition())});
  for (const GameObject* child : object.children()) CollectTexts(*child, title, out);
}

// Matches by object name, so the number added to repeated names is cut off first: "RowButton#2"
// looks for "RowButton".
bool Under(const GameObject& root, const std::string& controlId) {
  const std::string name = controlId.substr(0, controlId.find('#'));
  std::vector<const GameObject*> stack{&root};
  while (!stack.empty()) {
    const GameObject* o = stack.back();
    stack.pop_back();
    if (o->name == name) return true;
    for (const GameObject* c : o->children()) stack.push_back(c);
  }
  return false;
}

}  // namespace

std::string Describe(const Dialog& dialog) {
  const GameObject& root = dialog.gameObject();
  std::vector<Placed> texts;
  CollectTexts(root, dialog.title, texts);
  // Stable, so texts at the same height keep their order in the tree.
  std::stable_sort(texts.begin(), texts.end(), [](const Placed& a, const Placed& b) { return a.at.y < b.at.y; });
  std::string body;
  for (const Placed& t : texts) {
    if (!body.empty()) body += ' ';
    body += t.text;
  }
  std::string buttons;
  for (const ScreenControl& control : ScreenControls::Current(root.engine())) {
    if (!Under(root, control.id)) continue;
    if (!buttons.empty()) buttons += ", ";
    buttons += control.label;
  }
  // The title "Quit?" with the text "Progress is saved" and two buttons gives "Quit? Progress is
  // saved. Buttons: Yes, No."
  return SpokenText::Dialog(dialog.title ? dialog.title->text : "", body, "") +
         (buttons.empty() ? "" : " Buttons: " + buttons + ".");
}

void Announce(const Dialog& dialog) {
  // Asked here too, so that the tree is not walked for nothing while speech is off.
  if (Narrator::IsOn()) Narrator::Say(Describe(dialog));
}

}  // namespace Lumora::SpokenDialog
