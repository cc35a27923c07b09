#pragma once
// The rewarded-video entry point, as the features that offer a video see it: ask whether a
// video can be shown, ask for one, and hear afterwards whether its reward was earned. The ad
// services behind it are not reached any other way.
#include <functional>
#include <string_view>

namespace Lumora {

enum class RewardCallbackData { Earned = 0, NotEarned = 1 };
// The caller's continuation; bound to the calling object, which must check it still lives.
using RewardCallback = std::function<void(RewardCallbackData)>;

class RewardedAds {
 public:
  virtual ~RewardedAds() = default;
  // Whether a video can be shown now (never for a child player). A caller asks first and,
  // when none can, gives its own "no video" feedback instead of asking for one.
  virtual bool HasRewardAdLoaded() = 0;
  // Shows a video for `placement` (what it pays for, e.g. "hint"). The outcome of a video
  // that closes is delivered exactly once, always on a later frame of the main loop: Earned
  // when it was watched through, NotEarned otherwise (skipped, closed early). When no video
  // could be shown, nothing is delivered. A new request while a video shows takes over the
  // continuation: only the latest caller hears, and never a reward earned for another.
  virtual void PlayRewardAd(std::string_view placement, RewardCallback callback) = 0;
};

}  // namespace Lumora
