#pragma once
// Gives the analytics service its turn each frame to send a batch when one is due, on the
// game's own clock (real seconds, not slowed or paused game time).
#include "engine/component.h"

namespace Lumora {

class LocalAnalytics;

class AnalyticsUploader : public Component {
 public:
  LocalAnalytics* analytics = nullptr;

 protected:
  void Update() override;
};

}  // namespace Lumora
