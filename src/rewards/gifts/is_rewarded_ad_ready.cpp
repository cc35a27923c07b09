/*
 * Start puts the offer into its loading state, and Update asks the ad service once a frame until a
 * video is loaded. After that flip waiting_ stays false, so Update returns at once.
 */
#include "rewards/gifts/is_rewarded_ad_ready.h"

#include "engine/game_object.h"
#include "engine/rewarded_ads.h"
#include "engine/service_context.h"
#include "engine/widgets.h"

namespace Lumora {

void IsRewardedAdReady::Start() {
  if (LoadingAdObject) LoadingAdObject->SetActive(true);
  if (button) button->interactable = false;
}

void IsRewardedAdReady::Update() {
  if (!waiting_) return;
  RewardedAds* ads = ServiceContext::Current().rewardedAds;
  if (!ads || !ads->HasRewardAdLoaded()) return;
  waiting_ = false;
  if (LoadingAdObject) LoadingAdObject->SetActive(false);
  if (button) button->interactable = true;
}

}  // namespace Lumora
