#pragma once
// Raises its event when its screen starts and at least a period has passed since the last
// time (stored under the action's name); the very first time, `inTimeSeconds` after the
// first start. It checks only at start.
#include <string>

#include "engine/action.h"
#include "engine/component.h"

namespace Lumora {

class RepeatingAction : public Component {
 public:
  std::string actionName = "";
  int repeatRateSeconds = 1;
  int inTimeSeconds = 0;
  Action<> onActionReached;

 protected:
  void Start() override;
};

}  // namespace Lumora
