/*
 * Serves placements by id: a load that finds a video puts the id into a set, and a show takes it
 * out again and starts the player. Replies to listeners go through timers or the player's
 * end-of-spot callback, not out of the call itself. Both routes compare the listener's generation
 * with the one noted at the request, so forgetting a listener silences whatever was still pending
 * for it.
 */
#include "services/ads/house_ad_network.h"

#include "config/ad_settings.h"
#include "engine/timer.h"
#include "services/ads/house_ad_inventory.h"
#include "services/ads/house_ad_player.h"

namespace Lumora {

// Notes the listener's generation now and compares it when the timer fires. If it was 0 at the
// request and Forget has raised it to 1, the delivery is dropped; requests made after that note 1
// and go through. A null listener has an entry of its own, so the check works for it as well.
template <class F>
void HouseAdNetwork::Later(const void* listener, float delay, F deliver) {
  const unsigned generation = generations_[listener];
  Timer::Schedule(&player_, delay, [this, listener, generation, deliver] {
    if (generations_[listener] == generation) deliver();
  });
}

void HouseAdNetwork::Initialize(const std::string& gameId, bool testMode, VideoAdInitListener* listener) {
  const bool valid = AdSettings::IsGameId(gameId);
  // A malformed id leaves an earlier successful initialisation and its test mode in force.
  if (valid) {
    initialised_ = true;
    testMode_ = testMode;
  }
  if (!listener) return;
  Later(listener, 0, [listener, valid] {
    if (valid) listener->OnInitializationComplete();
    else listener->OnInitializationFailed("INVALID_ARGUMENT", "the game id is not 7 decimal digits");
  });
}

void HouseAdNetwork::Load(const std::string& placementId, VideoAdLoadListener* listener) {
  ++loadRequests_;
  if (!initialised_) {
    if (listener)
      Later(listener, 0, [listener, placementId] {
        listener->OnAdFailedToLoad(placementId, "NOT_INITIALIZED", "the network is not initialised");
      });
    return;
  }
  // The draw and the change to the set happen inside the delivery, so a load whose listener is
  // forgotten meanwhile takes no draw and leaves the placement as it was.
  Later(listener, inventory_.LoadSeconds(), [this, listener, placementId] {
    switch (inventory_.DrawLoad()) {
      case LoadOutcome::Loaded:
        // Recorded before the listener hears of it, so it can show the placement straight from the
        // notification.
        loaded_.insert(placementId);
        if (listener) listener->OnAdLoaded(placementId);
        break;
      case LoadOutcome::NoFill:
        // A reload that finds nothing also discards a video the placement already held.
        loaded_.erase(placementId);
        if (listener) listener->OnAdFailedToLoad(placementId, "NO_FILL", "no video to show");
        break;
      case LoadOutcome::Failed:
        loaded_.erase(placementId);
        if (listener) listener->OnAdFailedToLoad(placementId, "INTERNAL_ERROR", "the load failed");
        break;
    }
  });
}

void HouseAdNetwork::Show(const std::string& placementId, VideoAdShowListener* listener) {
  // An empty placement and a busy player get the same NOT_READY answer; in the second case the
  // placement keeps its video.
  if (!loaded_.count(placementId) || player_.IsShowing()) {
    if (listener)
      Later(listener, 0, [listener, placementId] {
        listener->OnShowFailure(placementId, "NOT_READY", "the placement holds no video");
      });
    return;
  }
  loaded_.erase(placementId);  // the video is used up; the next show needs a new load
  const HouseAdInventory::Place place = HouseAdInventory::NextPlace();
  HouseAdPlayer::Spot spot{
      inventory_.DrawSpotSeconds(), place.city, testMode_, place.world, place.subWorld, place.kicker, place.invitation};
  // The end of the spot comes from the player and not through Later, so the generation is noted
  // and compared by hand.
  const unsigned generation = generations_[listener];
  player_.Play(spot, [this, listener, generation, placementId](SpotEnd end) {
    if (!listener || generations_[listener] != generation) return;
    listener->OnShowComplete(placementId, end == SpotEnd::Watched   ? ShowCompletionState::COMPLETED
                                          : end == SpotEnd::Skipped ? ShowCompletionState::SKIPPED
                                                                    : ShowCompletionState::UNKNOWN);
  });
  if (listener) Later(listener, 0, [listener, placementId] { listener->OnShowStart(placementId); });
}

}  // namespace Lumora
