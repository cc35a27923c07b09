/*
 * Builds both ad services over one shared player and one shared inventory, and publishes them in
 * the service context for as long as this object lives. Sharing the player means a spot from one
 * service keeps the other from showing.
 */
#include "services/ads/house_ads.h"

#include "config/ad_settings.h"
#include "engine/service_context.h"
#include "services/ads/house_ad_inventory.h"
#include "services/ads/house_ad_mediation.h"
#include "services/ads/house_ad_network.h"
#include "services/ads/house_ad_player.h"

namespace Lumora {

HouseAds::HouseAds(Engine& engine, const AdSettings& settings, ServiceContext& context)
    : context_(context),
      inventory_(std::make_unique<HouseAdInventory>(settings)),
      player_(HouseAdPlayer::Create(engine)),
      mediation_(std::make_unique<HouseAdMediation>(*player_, *inventory_)),
      network_(std::make_unique<HouseAdNetwork>(*player_, *inventory_)) {
  context_.adMediation = mediation_.get();
  context_.videoAdNetwork = network_.get();
}

HouseAds::~HouseAds() {
  context_.adMediation = nullptr;
  context_.videoAdNetwork = nullptr;
  // The player is not destroyed here, and its pending callback points into the mediation or
  // network object, so it must be dropped before they go.
  player_->Drop();
}

}  // namespace Lumora
