#pragma once
// The ad mediation service: the first choice for rewarded videos. Once initialised it loads
// its videos by itself; the game asks whether one is available and shows it. Its
// notifications arrive on the main loop.
#include <string>
#include <vector>

#include "engine/action.h"

namespace Lumora {

class AdMediationSdk {
 public:
  static constexpr const char* kRewardedVideoUnit = "REWARDED_VIDEO";

  virtual ~AdMediationSdk() = default;
  virtual void Init(const std::string& appKey, const std::vector<std::string>& adUnits) = 0;
  virtual bool IsRewardedVideoAvailable() = 0;
  virtual void ShowRewardedVideo() = 0;
  // The app went to the background (true) or came back.
  virtual void OnApplicationPause(bool paused) = 0;

  // The player earned the reward of the video showing.
  Action<> onRewardedVideoAdRewarded;
  // The rewarded video was closed (after the rewarded notification, when there is one).
  Action<> onRewardedVideoAdClosed;
};

}  // namespace Lumora
