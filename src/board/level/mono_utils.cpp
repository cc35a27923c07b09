/*
 * Awake publishes this component as the shared instance; OnDestroy hands it to ForgetInstance.
 */
#include "board/level/mono_utils.h"
#include "engine/instance_slot.h"

namespace Lumora {

MonoUtils* MonoUtils::instance = nullptr;

void MonoUtils::Awake() { instance = this; }

void MonoUtils::OnDestroy() { ForgetInstance(instance, this); }

}  // namespace Lumora
