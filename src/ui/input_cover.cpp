/*
 * Keeps the one raised cover, and the frame it was lowered in so that frame's input stays held.
 */
#include "ui/input_cover.h"

#include "engine/engine.h"
#include "engine/game_object.h"

namespace Lumora {

void InputCover::Raise(GameObject* cover) { cover_ = cover; }

void InputCover::Lower(const GameObject* cover) {
  if (!cover || cover_ != cover) return;
  cover_ = nullptr;
  loweredFrame_ = cover->engine().clock().frameCount();
}

bool InputCover::Allows(const GameObject& object) {
  if (!cover_) return false;
  // Starts at the object itself, so the cover is allowed too.
  for (const GameObject* o = &object; o; o = o->parent())
    if (o == cover_) return true;
  return false;
}

}  // namespace Lumora
