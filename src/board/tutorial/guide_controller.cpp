/*
 * Show and Done first rescan the tree under every root object, then act on each guide of the
 * requested type. IsShowing does not rescan: it reads the list left by the last scan and answers
 * from the first match.
 */
#include "board/tutorial/guide_controller.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/instance_slot.h"

namespace Lumora {
namespace {

// Parents go in before their children, so the list is in depth-first order; a destroyed object is
// dropped together with its whole subtree.
void Gather(GameObject* object, std::vector<Guide*>& into) {
  if (object->IsDestroyed()) return;
  if (Guide* guide = object->GetComponent<Guide>()) into.push_back(guide);
  for (GameObject* child : object->children()) Gather(child, into);
}

}  // namespace

GuideController* GuideController::instance = nullptr;

void GuideController::Awake() { instance = this; }

void GuideController::OnDestroy() { ForgetInstance(instance, this); }

void GuideController::UpdateList() {
  // Without the clear, a second scan would list the same guides twice.
  guides.clear();
  for (GameObject* root : engine().Roots()) Gather(root, guides);
  gathered_ = true;
}

void GuideController::Show(Guide::Type type) {
  UpdateList();
  for (Guide* guide : guides)
    if (guide->type == type) guide->Show();
}

void GuideController::Done(Guide::Type type) {
  UpdateList();
  for (Guide* guide : guides)
    if (guide->type == type) guide->Done();
}

bool GuideController::IsShowing(Guide::Type type) const {
  if (!gathered_) return false;
  for (const Guide* guide : guides)
    if (guide->type == type) return guide->IsShowing();
  return false;
}

}  // namespace Lumora
