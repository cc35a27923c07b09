#pragma once
// Web requests through libcurl on a worker per lane (WebRequest::Lane) shared by the whole
// game. Requests wait in a bounded queue per lane; each answer is posted to the main loop. Certificates are verified,
// redirects are limited, bodies are capped, and every request has a connect and a total
// time-out, so a slow or hostile server costs a request, never a frame or the memory.
#include <atomic>
#include <cstddef>

#include "engine/serial_worker.h"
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
  static constexpr std::size_t kLanes = 2;
  void Deliver(const WebRequest& request, const Completion& done);
  WebResponse Perform(const WebRequest& request);

  MainThreadQueue& mainThread_;
  const Options options_;
  std::atomic<bool> stopping_{false};
  SerialWorker lanes_[kLanes];  // last: gone (joined) before what their jobs use
};

}  // namespace Lumora
