#pragma once
// Web requests through libcurl on a worker thread per lane (WebRequest::Lane) shared by the
// whole game. Requests wait in a bounded queue per lane; each answer is posted to the main
// loop. Certificates are verified,
// redirects are limited, bodies are capped, and every request has a connect and a total
// time-out, so a slow or hostile server costs a request, never a frame or the memory.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/web_client.h"

namespace Lumora {

class MainThreadQueue;
struct ServiceSettings;

class CurlWebClient : public WebClient {
 public:
  struct Options {
    long connectTimeoutMs = 5000;
    long totalTimeoutMs = 15000;
    size_t maxBodyBytes = 1 << 20;
    long maxRedirects = 5;
    size_t maxQueued = 32;
  };
  // The time-outs of the settings ("web" section).
  static Options OptionsFrom(const ServiceSettings& settings);

  CurlWebClient(MainThreadQueue& mainThread, Options options);
  // Stops the transfer under way at once; answers not yet delivered are dropped.
  ~CurlWebClient() override;

  void Send(WebRequest request, Completion done) override;

 private:
  struct Job {
    WebRequest request;
    Completion done;
  };
  static constexpr std::size_t kLanes = 2;
  void Run(std::size_t lane);
  WebResponse Perform(const WebRequest& request);

  MainThreadQueue& mainThread_;
  const Options options_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_[kLanes];
  bool stopping_ = false;
  std::thread workers_[kLanes];  // last: they start once everything above exists
};

}  // namespace Lumora
