#pragma once
// The rewarded-video services of a desktop run: the house inventory, the house-ad player and
// the two services it serves (mediation and the video network), installed in the service
// context for as long as this lives. Build it after the engine and drop it before.
#include <memory>

namespace Lumora {

class Engine;
struct AdSettings;
struct ServiceContext;
class HouseAdInventory;
class HouseAdPlayer;
class HouseAdMediation;
class HouseAdNetwork;

class HouseAds {
 public:
  HouseAds(Engine& engine, const AdSettings& settings, ServiceContext& context);
  // Takes the services out of the context; a spot still showing is dropped unreported.
  ~HouseAds();
  HouseAds(const HouseAds&) = delete;
  HouseAds& operator=(const HouseAds&) = delete;

  HouseAdPlayer& player() { return *player_; }
  HouseAdMediation& mediation() { return *mediation_; }
  HouseAdNetwork& network() { return *network_; }

 private:
  ServiceContext& context_;
  std::unique_ptr<HouseAdInventory> inventory_;
  HouseAdPlayer* player_;  // a component of the engine, kept across screens
  std::unique_ptr<HouseAdMediation> mediation_;
  std::unique_ptr<HouseAdNetwork> network_;
};

}  // namespace Lumora
