#pragma once
// A tiny HTTP/1.1 server for tests, on 127.0.0.1 only, on a port the system picks. It serves
// one connection at a time from its own thread, answers with what the test set, records every
// request, and stops by itself when destroyed or after its time and connection limits — it can
// never outlive or outgrow the test that started it.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace LumoraTest {

struct HttpRequestSeen {
  std::string method, path, body;
};

struct HttpReply {
  int status = 200;
  std::string body;
  std::string contentType = "application/json";
  std::string location;                // for a redirect status
  std::chrono::milliseconds delay{0};  // wait this long before answering
  bool neverAnswer = false;            // read the request, then stay silent until stopped
  size_t endlessBytes = 0;             // stream this many bytes of body with no length given
};

class LoopbackHttpServer {
 public:
  using Handler = std::function<HttpReply(const HttpRequestSeen&)>;
  explicit LoopbackHttpServer(Handler handler, int maxConnections = 64,
                              std::chrono::seconds lifetime = std::chrono::seconds(60));
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  int port() const { return port_; }
  std::string Url(const std::string& path = "/") const;
  std::vector<HttpRequestSeen> Requests() const;
  void SetHandler(Handler handler);
  void Stop();

 private:
  void Serve();
  void HandleConnection(int fd);
  bool WaitOrStop(std::chrono::milliseconds delay);

  mutable std::mutex mutex_;
  std::condition_variable stopWake_;
  Handler handler_;
  std::vector<HttpRequestSeen> requests_;
  std::atomic<bool> stopping_{false};
  int listenFd_ = -1;
  int port_ = 0;
  int maxConnections_;
  std::chrono::steady_clock::time_point deadline_;
  std::thread thread_;
};

}  // namespace LumoraTest
