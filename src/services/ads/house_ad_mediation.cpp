/*
 * Keeps one rewarded video ready and plays it on the shared player. Init starts the first load, a
 * load without a video schedules another attempt, and the end of a spot requests the next one. The
 * loading and loaded flags keep this to a single chain of loads.
 */
#include "services/ads/house_ad_mediation.h"

#include <algorithm>

#include "config/ad_settings.h"
#include "engine/debugger.h"
#include "engine/timer.h"
#include "services/ads/house_ad_inventory.h"
#include "services/ads/house_ad_player.h"

namespace Lumora {

void HouseAdMediation::Init(const std::string& appKey, const std::vector<std::string>& adUnits) {
  if (initialised_) return;
  if (!AdSettings::IsMediationAppKey(appKey)) {
    Debugger::Log("ad mediation: the app key is not 9 lowercase hex digits; no videos from it");
    return;
  }
  initialised_ = true;
  if (std::find(adUnits.begin(), adUnits.end(), kRewardedVideoUnit) != adUnits.end()) RequestLoad();
}

bool HouseAdMediation::IsRewardedVideoAvailable() { return initialised_ && loaded_ && !player_.IsShowing(); }

void HouseAdMediation::RequestLoad() {
  // A load under way or a video in hand makes a further request do nothing, so at most one load
  // runs at a time.
  if (loading_ || loaded_) return;
  loading_ = true;
  Timer::Schedule(&player_, inventory_.LoadSeconds(), [this] {
    // Cleared before the draw, or the retry below would be turned away by the guard above.
    loading_ = false;
    if (inventory_.DrawLoad() == LoadOutcome::Loaded) {
      loaded_ = true;
      return;
    }
    Debugger::Log("ad mediation: no rewarded video this time; trying again shortly");
    Timer::Schedule(&player_, kRetrySeconds, [this] { RequestLoad(); });
  });
}

void HouseAdMediation::ShowRewardedVideo() {
  if (!IsRewardedVideoAvailable()) {
    Debugger::Log("ad mediation: asked to show a rewarded video while none is available");
    return;
  }
  const HouseAdInventory::Place place = HouseAdInventory::NextPlace();
  HouseAdPlayer::Spot spot{
      inventory_.DrawSpotSeconds(), place.city, false, place.world, place.subWorld, place.kicker, place.invitation};
  loaded_ = false;  // this video is used up
  // The flag is already down here, so a listener that asks for another video while being notified
  // is refused until a new load succeeds. An interrupted spot raises the closed notification too.
  player_.Play(spot, [this](SpotEnd end) {
    if (end == SpotEnd::Watched) onRewardedVideoAdRewarded.Raise();
    onRewardedVideoAdClosed.Raise();
    RequestLoad();
  });
}

}  // namespace Lumora
