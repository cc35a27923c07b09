#pragma once
// The rewarded-video flow of a screen: starts the mediation service once the player has
// answered the consent questions, says whether a video can be shown, shows one from the
// mediation service or else from the video network's placements, and hands the outcome to the
// caller on a later frame. It is the game's rewarded-video entry point while it lives.
#include <string>
#include <string_view>

#include "config/ad_settings.h"
#include "engine/action.h"
#include "engine/component.h"
#include "engine/rewarded_ads.h"

namespace Lumora {

class AdMediationSdk;
class VideoAdsManager;

class AdController : public Component, public RewardedAds {
 public:
  static constexpr float kStartWaitSeconds = 2.5f;
  static constexpr float kFreeRubiesCooldownSeconds = 60;

  // The controller created last.
  static inline AdController* instance = nullptr;
  // The free-rubies button's cooldown; counted down every frame while above 0. Not saved.
  static inline float RewardedAdAvailableInTime = 0;
  // The player declared an age of 13 or less: no videos, ever.
  static inline bool Is13belowUser = false;
  static inline int NumberOfIntAdsViewed = 0;
  // Videos shown through the mediation service, over every run.
  static inline int NumberOfRewAdsViewed = 0;
  // Game time (seconds) the last video started at; 0 before any. The first close of how to
  // play sets it back to 0. Nothing in the game paces its offers by it yet.
  static inline double lastAdTime = 0;

  std::string _mediationAppKey = AdSettings::Current().mediationAppKey;
  RewardCallback _callbackMethod;
  bool earned = false;
  bool _toRunUpdate = false;
  VideoAdsManager* videoAds = nullptr;

  bool HasRewardAdLoaded() override;
  void PlayRewardAd(RewardCallback callback);
  void PlayRewardAd(std::string_view placement, RewardCallback callback) override;
  // A network placement finished: its outcome goes out on the next frame.
  void AdViewCompleted(bool success);
  // A network placement could not start: no video is on screen after all.
  void AdShowFailed();
  bool mediationStarted() const { return mediationStarted_; }

  // The class-wide state as a new process has it (what a restart of the game clears).
  static void ResetForNewProcess();
  // Whether this player can ever be shown a video in this run: a video service is there and
  // the player is no child. An offer that only a video can pay is not shown otherwise.
  static bool OffersVideos();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  void InitializeMediation();
  void MarkClosed();
  void Deliver();
  static void SaveCounters();

  AdMediationSdk* mediation_ = nullptr;  // the one subscribed to
  Action<>::Token rewardedToken_ = 0, closedToken_ = 0;
  float waited_ = 0;
  bool mediationStarted_ = false;
  unsigned request_ = 0;     // the latest request
  unsigned showingFor_ = 0;  // the request whose video is on screen; 0: none
  long closedFrame_ = -1;
  Action<>::Token howtoPlayToken_ = 0;
};

}  // namespace Lumora
