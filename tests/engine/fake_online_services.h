#pragma once
// Stand-ins for the game's outside services, for tests: each records what it was asked and
// answers as the test sets it up.
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/analytics_service.h"
#include "engine/in_app_review_service.h"
#include "engine/main_thread_queue.h"
#include "engine/remote_config_service.h"
#include "engine/url_opener.h"

namespace LumoraTest {

class FakeAnalytics : public Lumora::AnalyticsService {
 public:
  void CheckAndFixDependencies(std::function<void(bool)> done) override { pendingStart = std::move(done); }
  std::string DefaultApp() const override { return "test"; }
  void LogEvent(std::string_view name) override {
    if (failing) throw std::runtime_error("analytics down");
    events.emplace_back(name);
  }
  std::vector<std::string> events;
  std::function<void(bool)> pendingStart;
  bool failing = false;
};

class FakeUrlOpener : public Lumora::UrlOpener {
 public:
  bool Open(std::string_view url) override {
    if (!Lumora::IsOpenableUrl(url)) return false;
    opened.emplace_back(url);
    return true;
  }
  std::vector<std::string> opened;
};

// Values set by the test; Fetch completes on the queue's next run.
class FakeRemoteConfig : public Lumora::RemoteConfigService {
 public:
  explicit FakeRemoteConfig(Lumora::MainThreadQueue& queue) : queue_(queue) {}
  void Fetch() override {
    ++fetches;
    queue_.Post([this] { FetchCompleted.Raise(true); });
  }
  int GetInt(std::string_view key, int d) const override {
    auto it = ints.find(std::string(key));
    return it == ints.end() ? d : it->second;
  }
  bool GetBool(std::string_view key, bool d) const override {
    auto it = bools.find(std::string(key));
    return it == bools.end() ? d : it->second;
  }
  std::string GetString(std::string_view key, std::string_view d) const override {
    auto it = strings.find(std::string(key));
    return it == strings.end() ? std::string(d) : it->second;
  }
  std::map<std::string, int> ints;
  std::map<std::string, bool> bools;
  std::map<std::string, std::string> strings;
  int fetches = 0;

 private:
  Lumora::MainThreadQueue& queue_;
};

// Answers both steps of a review flow with the error codes the test sets (0: success).
class FakeReviewService : public Lumora::InAppReviewService {
 public:
  explicit FakeReviewService(Lumora::MainThreadQueue& queue) : queue_(queue) {}
  void RequestReviewFlow(std::function<void(Lumora::ReviewError, Lumora::ReviewInfo)> done) override {
    ++requests;
    queue_.Post([this, done] { done(requestError, Lumora::ReviewInfo{7}); });
  }
  void LaunchReviewFlow(Lumora::ReviewInfo info, std::function<void(Lumora::ReviewError)> done) override {
    ++launches;
    lastInfo = info;
    queue_.Post([this, done] { done(launchError); });
  }
  Lumora::ReviewError requestError = 0, launchError = 0;
  int requests = 0, launches = 0;
  Lumora::ReviewInfo lastInfo;

 private:
  Lumora::MainThreadQueue& queue_;
};

}  // namespace LumoraTest
