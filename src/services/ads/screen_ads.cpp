/*
 * Creates one child object that holds both components and points each at the other before
 * returning, so requests and outcomes can pass between them from then on.
 */
#include "services/ads/screen_ads.h"

#include "engine/engine.h"
#include "services/ads/ad_controller.h"
#include "services/ads/video_ads_manager.h"

namespace Lumora::ScreenAds {

AdController* Add(GameObject* canvas) {
  GameObject* holder = canvas->engine().CreateObject("RewardedVideos", canvas);
  auto* controller = holder->AddComponent<AdController>();
  auto* videoAds = holder->AddComponent<VideoAdsManager>();
  controller->videoAds = videoAds;
  videoAds->MainAdScript = controller;
  return controller;
}

}  // namespace Lumora::ScreenAds
