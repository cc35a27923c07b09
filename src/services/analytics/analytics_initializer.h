#pragma once
// Starts the analytics service when its component starts: the service checks what it needs,
// and whatever it answers, the game counts analytics as started. Events logged before that
// are still handed to the service.
#include <atomic>

#include "engine/component.h"

namespace Lumora {

class AnalyticsInitializer : public Component {
 public:
  // Set once the service has been started (the answer may come on a thread of the service).
  static inline std::atomic<bool> IsInitialized{false};

 protected:
  void Start() override;
};

}  // namespace Lumora
