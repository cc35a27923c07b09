/*
 * Runs the blink from a per-frame idle count: Start silences the animator, and Update either
 * resets everything on pointer activity or adds the frame's time.
 */
#include "board/hints/hint_blinker.h"

#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/game_object.h"

namespace Lumora {

void HintBlinker::Start() {
  if (!_thisAnimator) _thisAnimator = gameObject().GetComponentInChildren<Animator>();
  if (_thisAnimator) _thisAnimator->SetEnabled(false);
}

void HintBlinker::Update() {
  const Input& input = engine().input();
  if (input.PointerPressed() || input.PointerHeld() || input.PointerReleased()) {
    _untochedTime = 0;
    if (_thisAnimator) _thisAnimator->SetEnabled(false);
    if (_thisImage) _thisImage->localPosition = {0, 0, 0};
    return;
  }
  _untochedTime += engine().clock().deltaTime();
  // The enabled check switches the animator on once per idle spell, not on every frame past the
  // limit.
  if (_untochedTime > BLINK_AFTER && _thisAnimator && !_thisAnimator->enabled()) _thisAnimator->SetEnabled(true);
}

}  // namespace Lumora
