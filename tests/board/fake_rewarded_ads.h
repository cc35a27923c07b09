#pragma once
// A rewarded-video service for tests: every request is answered with `outcome` one frame
// later, through a host component of the scene (as the real service answers on the main loop).
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/rewarded_ads.h"
#include "engine/service_context.h"
#include "engine/timer.h"

namespace Lumora {

class FakeRewardedAds : public RewardedAds {
 public:
  explicit FakeRewardedAds(Engine& engine) : host_(engine.CreateObject("FakeAds")->AddComponent<Host>()) {
    engine.DontDestroyOnLoad(&host_->gameObject());
    previous_ = ServiceContext::Current();
    context_ = previous_;
    context_.rewardedAds = this;
    ServiceContext::Install(&context_);
  }
  ~FakeRewardedAds() override { ServiceContext::Install(nullptr); }

  bool HasRewardAdLoaded() override { return available; }
  void PlayRewardAd(std::string_view placement, RewardCallback callback) override {
    placements.emplace_back(placement);
    Timer::Schedule(host_, 0, [callback, result = outcome] { callback(result); });
  }

  RewardCallbackData outcome = RewardCallbackData::Earned;
  bool available = true;
  std::vector<std::string> placements;

 private:
  class Host : public Component {};
  Host* host_;
  ServiceContext previous_, context_;
};

}  // namespace Lumora
