#pragma once
// The rewarded-video entry point, as the features that offer a video see it: ask for a video
// and hear afterwards whether its reward was earned. The ad services behind it are not
// reached any other way.
#include <functional>
#include <string_view>

namespace Lumora {

enum class RewardCallbackData { Earned = 0, NotEarned = 1 };
// The caller's continuation; bound to the calling object, which must check it still lives.
using RewardCallback = std::function<void(RewardCallbackData)>;

class RewardedAds {
 public:
  virtual ~RewardedAds() = default;
  // Shows a video for `placement` (what it pays for, e.g. "hint"). The outcome is delivered
  // exactly once, always on a later frame of the main loop: Earned when the video was watched
  // through, NotEarned otherwise (skipped, failed, none available).
  virtual void PlayRewardAd(std::string_view placement, RewardCallback callback) = 0;
};

}  // namespace Lumora
