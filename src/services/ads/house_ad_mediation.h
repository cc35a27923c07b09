#pragma once
// The mediation service on this desktop: once initialised with a well-formed app key and the
// rewarded-video unit it keeps one video loaded from the house inventory (retrying a failed
// load after a while) and plays it on the house-ad player. A spot watched to the end raises
// the rewarded notification, then the closed one; a skipped spot only the closed one.
#include "services/ads/ad_mediation_sdk.h"

namespace Lumora {

class HouseAdInventory;
class HouseAdPlayer;

class HouseAdMediation final : public AdMediationSdk {
 public:
  static constexpr float kRetrySeconds = 15;

  HouseAdMediation(HouseAdPlayer& player, HouseAdInventory& inventory) : player_(player), inventory_(inventory) {}

  void Init(const std::string& appKey, const std::vector<std::string>& adUnits) override;
  bool IsRewardedVideoAvailable() override;
  void ShowRewardedVideo() override;
  void OnApplicationPause(bool paused) override { paused_ = paused; }

  bool initialised() const { return initialised_; }
  bool paused() const { return paused_; }

 private:
  void RequestLoad();

  HouseAdPlayer& player_;
  HouseAdInventory& inventory_;
  bool initialised_ = false;
  bool loaded_ = false;
  bool loading_ = false;
  bool paused_ = false;
};

}  // namespace Lumora
