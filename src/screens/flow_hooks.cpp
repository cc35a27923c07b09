/*
 * Holds the single FlowHooks object that all callers share, built on first use.
 */
#include "screens/flow_hooks.h"

namespace Lumora {

FlowHooks& FlowHooks::Current() {
  static FlowHooks hooks;
  return hooks;
}

}  // namespace Lumora
