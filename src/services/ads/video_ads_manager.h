#pragma once
// The video network's side of the rewarded videos: initialises the network, keeps its three
// rewarded placements loaded (high, then middle, then low; a failed load is tried again
// after 15 s, a shown one is loaded again) and reports a shown placement's outcome to the
// screen's ad controller.
#include <string>

#include "config/ad_settings.h"
#include "engine/component.h"
#include "services/ads/video_ad_network.h"

namespace Lumora {

class AdController;

class VideoAdsManager : public Component,
                        public VideoAdInitListener,
                        public VideoAdLoadListener,
                        public VideoAdShowListener {
 public:
  static constexpr int kRetrySeconds = 15;

  std::string GAME_ID = AdSettings::Current().gameId;
  const std::string Rewarded_High_Id = "Rewarded_Android";
  const std::string Rewarded_Mid_Id = "Rewarded_Mid";
  const std::string Rewarded_Low_Id = "Rewarded_Low";
  bool Rewarded_High_Loaded = false;
  bool Rewarded_Mid_Loaded = false;
  bool Rewarded_Low_Loaded = false;
  bool testMode = false;
  AdController* MainAdScript = nullptr;

  void Initialize();
  void LoadRewardedAd();
  bool IsRewardedAdReady() const { return Rewarded_High_Loaded || Rewarded_Mid_Loaded || Rewarded_Low_Loaded; }
  std::string GetRewardedAdIdToPlay() const;
  bool isRewardedAdId(const std::string& s) const;
  void WaitAndLoadAdAgain(const std::string& adId, int timer);
  // Shows a placement with this manager as the show listener.
  void ShowRewardedAd(const std::string& placementId);

  void OnInitializationComplete() override;
  void OnInitializationFailed(const std::string& error, const std::string& message) override;
  void OnAdLoaded(const std::string& placementId) override;
  void OnAdFailedToLoad(const std::string& placementId, const std::string& error, const std::string& message) override;
  void OnShowFailure(const std::string& placementId, const std::string& error, const std::string& message) override;
  void OnShowStart(const std::string&) override {}
  void OnShowClick(const std::string&) override {}
  void OnShowComplete(const std::string& placementId, ShowCompletionState state) override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  bool* LoadedFlag(const std::string& placementId);
  void RequestLoad(const std::string& placementId);
};

}  // namespace Lumora
