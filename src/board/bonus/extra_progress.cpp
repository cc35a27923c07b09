/*
 * Sizes a bar by the clamped ratio of value to target.
 */
#include "board/bonus/extra_progress.h"

#include <algorithm>

#include "engine/game_object.h"

namespace Lumora {

void ExtraProgress::Awake() {
  if (!rt) rt = &gameObject();
  maxWidth = rt->size.x;
}

void ExtraProgress::current(float value) {
  _current = value;
  UpdateUI();
}

void ExtraProgress::UpdateUI() {
  if (target == 0 || !rt) return;
  // With target 20 and full width 200, 5 gives 50.
  rt->size.x = std::min(std::max(_current / target, 0.f), 1.f) * maxWidth;
}

}  // namespace Lumora
