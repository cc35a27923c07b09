/*
 * Passes unscaled engine time to the service each frame, if one is set.
 */
#include "services/analytics/analytics_uploader.h"

#include "engine/engine.h"
#include "services/analytics/local_analytics.h"

namespace Lumora {

void AnalyticsUploader::Update() {
  if (analytics) analytics->Tick(engine().clock().unscaledTime());
}

}  // namespace Lumora
