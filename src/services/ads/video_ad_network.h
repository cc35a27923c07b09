#pragma once
// The video ad network: the fallback for rewarded videos. The game loads its videos itself,
// one placement at a time, and shows a loaded placement. Every notification arrives on the
// main loop, to the listener given with the request.
#include <string>

namespace Lumora {

enum class ShowCompletionState { SKIPPED = 0, COMPLETED = 1, UNKNOWN = 2 };

class VideoAdInitListener {
 public:
  virtual ~VideoAdInitListener() = default;
  virtual void OnInitializationComplete() = 0;
  virtual void OnInitializationFailed(const std::string& error, const std::string& message) = 0;
};

class VideoAdLoadListener {
 public:
  virtual ~VideoAdLoadListener() = default;
  virtual void OnAdLoaded(const std::string& placementId) = 0;
  virtual void OnAdFailedToLoad(const std::string& placementId, const std::string& error,
                                const std::string& message) = 0;
};

class VideoAdShowListener {
 public:
  virtual ~VideoAdShowListener() = default;
  virtual void OnShowFailure(const std::string& placementId, const std::string& error, const std::string& message) = 0;
  virtual void OnShowStart(const std::string& placementId) = 0;
  virtual void OnShowClick(const std::string& placementId) = 0;
  virtual void OnShowComplete(const std::string& placementId, ShowCompletionState state) = 0;
};

class VideoAdNetwork {
 public:
  virtual ~VideoAdNetwork() = default;
  virtual void Initialize(const std::string& gameId, bool testMode, VideoAdInitListener* listener) = 0;
  virtual void Load(const std::string& placementId, VideoAdLoadListener* listener) = 0;
  virtual void Show(const std::string& placementId, VideoAdShowListener* listener) = 0;
  // A listener that goes away: nothing pending is delivered to it any more.
  virtual void Forget(const void* listener) = 0;
};

}  // namespace Lumora
