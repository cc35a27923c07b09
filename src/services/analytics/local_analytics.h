#pragma once
// The game's analytics service: every event becomes a JSON line (time, event name, app
// version) in the data dir, written off the main thread. When an endpoint is configured the
// events are also POSTed in batches (at most one batch per interval, at most 100 events);
// what was not delivered waits in an outbox file, survives a restart and is retried with a
// growing pause. Without an endpoint nothing ever leaves the machine.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/analytics_service.h"
#include "engine/lifetime.h"

namespace Lumora {

class AnalyticsFileWriter;
class MainThreadQueue;
class WebClient;

class LocalAnalytics : public AnalyticsService {
 public:
  struct Options {
    std::filesystem::path dataDir;  // analytics.jsonl and analytics-outbox.jsonl go here
    std::string appVersion;
    std::string endpoint;  // empty: nothing is sent
    double batchIntervalSeconds = 30;
    size_t maxBatch = 100;
    double maxRetryPauseSeconds = 600;
    // Beyond this the oldest undelivered events are given up; how many is sent as the event
    // "outbox_dropped_<n>_events" once a batch gets through again.
    size_t maxOutbox = 10000;
    size_t rotateBytes = 1 << 20;
    std::function<std::int64_t()> nowMs;  // milliseconds since 1970 UTC; the system clock if empty
  };
  static constexpr const char* kLogFileName = "analytics.jsonl";
  static constexpr const char* kOutboxFileName = "analytics-outbox.jsonl";

  // `web` may be null when no endpoint is configured.
  LocalAnalytics(Options options, WebClient* web, MainThreadQueue& mainThread);
  ~LocalAnalytics() override;

  void CheckAndFixDependencies(std::function<void(bool available)> done) override;
  std::string DefaultApp() const override { return "lumora"; }
  // Main thread; costs a queue push, the disk is written elsewhere.
  void LogEvent(std::string_view name) override;

  // Main thread, every frame, with the seconds the game has run: sends a batch when due.
  void Tick(double nowSeconds);
  // Waits until every line so far is on disk (tests, shutdown).
  void FlushFiles();
  size_t PendingUploadCount() const { return outbox_.size(); }
  double NextUploadAt() const { return nextUploadAt_; }

 private:
  struct Pending {
    std::int64_t timeMs = 0;
    std::string name;
    std::string line;  // the JSON line once written out (events kept from an earlier run)
  };
  static std::string Line(const std::string& version, std::int64_t timeMs, std::string_view name);
  void LoadOutbox();
  void SendBatch(double nowSeconds);
  void OnBatchAnswered(bool delivered);
  void DropOldest(size_t count);

  Options options_;
  WebClient* web_;
  MainThreadQueue& mainThread_;
  std::unique_ptr<AnalyticsFileWriter> writer_;
  std::deque<Pending> outbox_;  // main thread only; the outbox file in memory
  bool uploading_ = false;
  size_t inFlight_ = 0;  // the oldest events of the outbox, in the batch being sent
  int failures_ = 0;
  size_t givenUp_ = 0;  // events dropped over maxOutbox since the last delivery
  double nextUploadAt_ = 0;
  double lastTick_ = 0;
  // Answers that arrive after this object is gone must not touch it.
  Lifetime lifetime_;
};

}  // namespace Lumora
