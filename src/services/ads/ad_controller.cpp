#include "services/ads/ad_controller.h"

#include <exception>
#include <stdexcept>

#include "engine/debugger.h"
#include "engine/engine.h"
#include "engine/instance_slot.h"
#include "engine/service_context.h"
#include "services/ads/ad_mediation_sdk.h"
#include "services/ads/video_ads_manager.h"
#include "services/analytics/analytics_events.h"
#include "storage/pref_access.h"
#include "ui/dialog.h"

namespace Lumora {
namespace {

bool ConsentAnswered() {
  return ReadPref(PrefCatalog::PrivacyPolicyAccepted) != 0 && ReadPref(PrefCatalog::UsersAgeEntered) != 0;
}

// Third-party calls are guarded: whatever a service throws, the game goes on.
template <class F>
bool Guarded(const char* what, F call) {
  try {
    call();
    return true;
  } catch (const std::exception& e) {
    Debugger::Log(std::string("ads: ") + what + ": " + e.what());
  } catch (...) {
    Debugger::Log(std::string("ads: ") + what + " failed");
  }
  return false;
}

}  // namespace

bool AdController::OffersVideos() {
  return ServiceContext::Current().rewardedAds != nullptr && !Is13belowUser &&
         ReadPref(PrefCatalog::IsUserThirteenBelow) != 1;
}

void AdController::ResetForNewProcess() {
  RewardedAdAvailableInTime = 0;
  Is13belowUser = false;
  NumberOfIntAdsViewed = 0;
  NumberOfRewAdsViewed = 0;
  lastAdTime = 0;
}

void AdController::Awake() {
  instance = this;
  ServiceContext::Current().rewardedAds = this;
  howtoPlayToken_ = Dialog::onHowtoPlayFirstClosed.Subscribe([] { lastAdTime = 0; });
}

void AdController::Start() {
  Is13belowUser = ReadPref(PrefCatalog::IsUserThirteenBelow) == 1;
  NumberOfIntAdsViewed = ReadPref(PrefCatalog::NumberOfIntAdsViewed);
  NumberOfRewAdsViewed = ReadPref(PrefCatalog::NumberOfRewAdsViewed);
}

void AdController::OnDestroy() {
  // Only from a service still in the run: at the end the services go before the last screen.
  if (mediation_ && ServiceContext::Current().adMediation == mediation_) {
    mediation_->onRewardedVideoAdRewarded.Unsubscribe(rewardedToken_);
    mediation_->onRewardedVideoAdClosed.Unsubscribe(closedToken_);
  }
  mediation_ = nullptr;
  Dialog::onHowtoPlayFirstClosed.Unsubscribe(howtoPlayToken_);
  if (ServiceContext::Current().rewardedAds == this) ServiceContext::Current().rewardedAds = nullptr;
  ForgetInstance(instance, this);
}

void AdController::InitializeMediation() {
  mediationStarted_ = true;
  AdMediationSdk* mediation = ServiceContext::Current().adMediation;
  if (!mediation) return;
  if (!Is13belowUser)
    Guarded("starting the mediation service",
            [&] { mediation->Init(_mediationAppKey, {AdMediationSdk::kRewardedVideoUnit}); });
  Guarded("subscribing to the mediation service", [&] {
    rewardedToken_ = mediation->onRewardedVideoAdRewarded.Subscribe([this] { earned = true; });
    closedToken_ = mediation->onRewardedVideoAdClosed.Subscribe([this] { MarkClosed(); });
    mediation_ = mediation;
  });
}

bool AdController::HasRewardAdLoaded() {
  if (Is13belowUser) return false;
  bool available = false;
  Guarded("asking for a video", [&] {
    AdMediationSdk* mediation = ServiceContext::Current().adMediation;
    available = (mediationStarted_ && mediation && mediation->IsRewardedVideoAvailable()) ||
                (videoAds && videoAds->IsRewardedAdReady());
  });
  return available;
}

void AdController::PlayRewardAd(std::string_view placement, RewardCallback callback) {
  Debugger::Log("ads: a rewarded video for " + std::string(placement));
  PlayRewardAd(std::move(callback));
}

void AdController::PlayRewardAd(RewardCallback callback) {
  _callbackMethod = std::move(callback);
  earned = false;
  ++request_;
  if (showingFor_ != 0) {
    // One video at a time: this caller takes over the continuation, but the video on screen
    // was earned for someone else, so it hears NotEarned when that one closes.
    Debugger::Log("ads: a video is already showing; the new request takes over its outcome");
    return;
  }
  AdMediationSdk* mediation = mediationStarted_ ? ServiceContext::Current().adMediation : nullptr;
  bool mediationHasOne = false;
  Guarded("asking the mediation service",
          [&] { mediationHasOne = mediation && mediation->IsRewardedVideoAvailable(); });
  if (mediationHasOne) {
    showingFor_ = request_;
    lastAdTime = engine().clock().time();
    Guarded("showing a mediation video", [&] {
      mediation->ShowRewardedVideo();
      AnalyticsEvents::RewardedAdViewed();
      // Stored as it counts: the next screen's controller reads it back when it starts.
      WritePref(PrefCatalog::NumberOfRewAdsViewed, ++NumberOfRewAdsViewed);
    });
    return;
  }
  if (videoAds && videoAds->IsRewardedAdReady()) {
    showingFor_ = request_;
    lastAdTime = engine().clock().time();
    videoAds->ShowRewardedAd(videoAds->GetRewardedAdIdToPlay());
    AnalyticsEvents::RewardedAdViewed();
    return;
  }
  AnalyticsEvents::RewardedAdViewFailed();
}

void AdController::AdViewCompleted(bool success) {
  earned = success;
  MarkClosed();
}

void AdController::AdShowFailed() { showingFor_ = 0; }

void AdController::MarkClosed() {
  _toRunUpdate = true;
  closedFrame_ = engine().clock().frameCount();
  // A run that is ending has no next frame to deliver on.
  if (engine().quitRequested()) Deliver();
}

void AdController::Deliver() {
  // A video started for an earlier request pays nobody: its caller was replaced.
  const bool forLatest = showingFor_ == 0 || showingFor_ == request_;
  const RewardCallbackData outcome = earned && forLatest ? RewardCallbackData::Earned : RewardCallbackData::NotEarned;
  RewardCallback callback = _callbackMethod;
  earned = false;
  _toRunUpdate = false;
  showingFor_ = 0;
  Guarded("a rewarded video's continuation", [&] {
    if (!callback) throw std::logic_error("no continuation");
    callback(outcome);
  });
}

void AdController::Update() {
  if (!mediationStarted_) {
    waited_ += engine().clock().deltaTime();
    if (waited_ >= kStartWaitSeconds - static_cast<float>(FrameClock::kTimeEpsilon) && ConsentAnswered())
      InitializeMediation();
  }
  // The outcome goes out on a frame after the close, never inside the notification.
  if (_toRunUpdate && engine().clock().frameCount() > closedFrame_) Deliver();
  if (RewardedAdAvailableInTime > 0) RewardedAdAvailableInTime -= engine().clock().deltaTime();
}

void AdController::SaveCounters() {
  WritePref(PrefCatalog::NumberOfIntAdsViewed, NumberOfIntAdsViewed);
  WritePref(PrefCatalog::NumberOfRewAdsViewed, NumberOfRewAdsViewed);
}

void AdController::OnApplicationPause(bool paused) {
  if (mediation_ && ServiceContext::Current().adMediation == mediation_)
    Guarded("pausing the mediation service", [&] { mediation_->OnApplicationPause(paused); });
  if (paused) SaveCounters();
}

void AdController::OnApplicationQuit() {
  // A video closed in the frame the run ends in is paid before the run saves.
  if (_toRunUpdate) Deliver();
  SaveCounters();
}

}  // namespace Lumora
