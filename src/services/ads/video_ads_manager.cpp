/*
 * Takes the rewarded placements through a cycle of load, show and load again. Start initialises
 * the network, whose success callback requests all three placements; each load answer sets or
 * clears one loaded flag, and the flags decide which id is offered for play. Show results go on to
 * the controller in MainAdScript when one is set. The network is looked up again for each use and
 * may be null, in which case load requests do nothing.
 */
#include "services/ads/video_ads_manager.h"

#include "config/ad_settings.h"
#include "engine/debugger.h"
#include "engine/service_context.h"
#include "engine/timer.h"
#include "services/ads/ad_controller.h"

namespace Lumora {
void VideoAdsManager::Start() {
  // The settings can only switch test mode on; a testMode already set on the component stays. This
  // must come before Initialize, which passes the flag to the network.
  if (AdSettings::Current().testMode) testMode = true;
  Initialize();
}

void VideoAdsManager::OnDestroy() {
  // The network knows this manager by the listener it was handed, and each listener base
  // sits at its own address: forget all three, or a late delivery reaches a freed manager.
  if (VideoAdNetwork* network = ServiceContext::Current().videoAdNetwork) {
    network->Forget(static_cast<VideoAdInitListener*>(this));
    network->Forget(static_cast<VideoAdLoadListener*>(this));
    network->Forget(static_cast<VideoAdShowListener*>(this));
  }
}

void VideoAdsManager::Initialize() {
  if (VideoAdNetwork* network = ServiceContext::Current().videoAdNetwork) network->Initialize(GAME_ID, testMode, this);
}

void VideoAdsManager::LoadRewardedAd() {
  RequestLoad(Rewarded_High_Id);
  RequestLoad(Rewarded_Mid_Id);
  RequestLoad(Rewarded_Low_Id);
}

void VideoAdsManager::RequestLoad(const std::string& placementId) {
  if (VideoAdNetwork* network = ServiceContext::Current().videoAdNetwork) network->Load(placementId, this);
}

// The low id is returned even when no flag is set, so an id from here does not prove a video is
// loaded; IsRewardedAdReady answers that.
std::string VideoAdsManager::GetRewardedAdIdToPlay() const {
  if (Rewarded_High_Loaded) return Rewarded_High_Id;
  if (Rewarded_Mid_Loaded) return Rewarded_Mid_Id;
  return Rewarded_Low_Id;
}

bool VideoAdsManager::isRewardedAdId(const std::string& s) const {
  return s == Rewarded_High_Id || s == Rewarded_Mid_Id || s == Rewarded_Low_Id;
}

// Points into this manager's own flags, so callers can set or clear one through it; null means the
// id is none of the three placements.
bool* VideoAdsManager::LoadedFlag(const std::string& placementId) {
  if (placementId == Rewarded_High_Id) return &Rewarded_High_Loaded;
  if (placementId == Rewarded_Mid_Id) return &Rewarded_Mid_Loaded;
  if (placementId == Rewarded_Low_Id) return &Rewarded_Low_Loaded;
  return nullptr;
}

void VideoAdsManager::WaitAndLoadAdAgain(const std::string& adId, int timer) {
  // The id is captured by value because the caller's reference may be gone when the timer fires.
  Timer::Schedule(this, static_cast<float>(timer), [this, adId] { RequestLoad(adId); });
}

void VideoAdsManager::ShowRewardedAd(const std::string& placementId) {
  VideoAdNetwork* network = ServiceContext::Current().videoAdNetwork;
  if (!network) {
    // Without a network the failure takes the same path as one the network reports, so the
    // controller is told either way.
    OnShowFailure(placementId, "NO_NETWORK", "no video network in this run");
    return;
  }
  network->Show(placementId, this);
}

void VideoAdsManager::OnInitializationComplete() { LoadRewardedAd(); }

void VideoAdsManager::OnInitializationFailed(const std::string& error, const std::string& message) {
  Debugger::Log("video ads: the network did not start (" + error + ": " + message + ")");
}

void VideoAdsManager::OnAdLoaded(const std::string& placementId) {
  if (bool* flag = LoadedFlag(placementId)) *flag = true;
}

void VideoAdsManager::OnAdFailedToLoad(const std::string& placementId, const std::string& error,
                                       const std::string& message) {
  bool* flag = LoadedFlag(placementId);
  // An unknown placement stops here, before the retry is scheduled.
  if (!flag) return;
  *flag = false;
  Debugger::Log("video ads: " + placementId + " did not load (" + error + ": " + message + "); trying again in " +
                std::to_string(kRetrySeconds) + " s");
  WaitAndLoadAdAgain(placementId, kRetrySeconds);
}

void VideoAdsManager::OnShowFailure(const std::string& placementId, const std::string& error,
                                    const std::string& message) {
  Debugger::Log("video ads: " + placementId + " could not show (" + error + ": " + message + ")");
  // Nobody hears an outcome for it; the controller only learns no video is on screen.
  if (MainAdScript) MainAdScript->AdShowFailed();
}

void VideoAdsManager::OnShowComplete(const std::string& placementId, ShowCompletionState state) {
  // SKIPPED and UNKNOWN both reach the controller as false; only COMPLETED counts as viewed.
  if (isRewardedAdId(placementId) && MainAdScript)
    MainAdScript->AdViewCompleted(state == ShowCompletionState::COMPLETED);
  RequestLoad(placementId);
}

}  // namespace Lumora
