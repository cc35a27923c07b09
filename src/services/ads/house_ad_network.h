#pragma once
// The video ad network on this desktop: placements load from the house inventory after the
// configured time (a video, no fill, or a failure) and play on the house-ad player. Every
// notification reaches its listener on the main loop, never one that was forgotten.
#include <map>
#include <set>
#include <string>

#include "services/ads/video_ad_network.h"

namespace Lumora {

class HouseAdInventory;
class HouseAdPlayer;

class HouseAdNetwork final : public VideoAdNetwork {
 public:
  HouseAdNetwork(HouseAdPlayer& player, HouseAdInventory& inventory) : player_(player), inventory_(inventory) {}

  void Initialize(const std::string& gameId, bool testMode, VideoAdInitListener* listener) override;
  void Load(const std::string& placementId, VideoAdLoadListener* listener) override;
  void Show(const std::string& placementId, VideoAdShowListener* listener) override;
  void Forget(const void* listener) override { ++generations_[listener]; }

  bool testMode() const { return testMode_; }
  int loadRequests() const { return loadRequests_; }

 private:
  // Runs `deliver` after `delay` unless `listener` was forgotten in between.
  template <class F>
  void Later(const void* listener, float delay, F deliver);

  HouseAdPlayer& player_;
  HouseAdInventory& inventory_;
  bool initialised_ = false;
  bool testMode_ = false;
  int loadRequests_ = 0;
  std::set<std::string> loaded_;
  std::map<const void*, unsigned> generations_;
};

}  // namespace Lumora
