#pragma once
// Web requests through the browser's fetch: each answer is posted to the main loop like the
// desktop client's (so it runs inside a frame, contained like any other work), never inside
// Send. The body is read as it arrives and cut off at a cap; every request has a time-out
// (the "web" settings' total; fetch has no separate connect time). Only http and https: a
// page cannot read files. A server on another origin must allow this one (CORS).
#include <cstddef>
#include <map>

#include "engine/web_client.h"

namespace Lumora {

class MainThreadQueue;
struct ServiceSettings;

class FetchWebClient final : public WebClient {
 public:
  struct Options {
    std::size_t maxBodyBytes = 1 << 20;
    int timeoutMs = 15000;
  };
  // The time-out of the settings ("web/timeoutSeconds").
  static Options OptionsFrom(const ServiceSettings& settings);

  FetchWebClient(MainThreadQueue& mainThread, Options options);
  // Answers still on their way are dropped.
  ~FetchWebClient() override;

  void Send(WebRequest request, Completion done) override;
  std::size_t PendingCount() const { return pending_.size(); }

  // Called by the page when a request ends (exported to JavaScript).
  static void Finish(int id, int ok, int status, const char* body, int bodySize, const char* error);

 private:
  MainThreadQueue& mainThread_;
  const Options options_;
  int next_ = 0;
  std::map<int, Completion> pending_;
};

}  // namespace Lumora
