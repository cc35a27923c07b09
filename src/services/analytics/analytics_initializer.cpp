/*
 * Asks the service to check its dependencies and sets IsInitialized when the answer comes, whether
 * or not they are available.
 */
#include "services/analytics/analytics_initializer.h"

#include "engine/analytics_service.h"
#include "engine/debugger.h"
#include "engine/service_context.h"

namespace Lumora {

void AnalyticsInitializer::Start() {
  AnalyticsService* analytics = ServiceContext::Current().analytics;
  if (!analytics) return;
  try {
    analytics->CheckAndFixDependencies([analytics](bool available) {
      if (!available) Debugger::Log("analytics: dependencies not available; carrying on");
      // Caught here so that a failing log line cannot keep the flag below from being set.
      try {
        Debugger::Log("analytics: started for " + analytics->DefaultApp());
      } catch (...) {}
      IsInitialized = true;
    });
  } catch (...) {
    Debugger::Log("analytics: start-up failed; carrying on");
  }
}

}  // namespace Lumora
