#pragma once
// A web client for tests: records every request; answers at once through `autoAnswer`, or
// holds the request until the test answers it. Answers run on the given main-thread queue.
#include <functional>
#include <optional>
#include <vector>

#include "engine/main_thread_queue.h"
#include "engine/web_client.h"

namespace LumoraTest {

class FakeWebClient : public Lumora::WebClient {
 public:
  explicit FakeWebClient(Lumora::MainThreadQueue& queue) : queue_(queue) {}
  void Send(Lumora::WebRequest request, Completion done) override {
    requests.push_back(request);
    if (autoAnswer)
      if (auto answer = autoAnswer(request)) {
        queue_.Post([done, r = *answer] { done(r); });
        return;
      }
    held.push_back(std::move(done));
  }
  // Answers the oldest held request.
  void AnswerNext(Lumora::WebResponse response) {
    Completion done = held.front();
    held.erase(held.begin());
    queue_.Post([done, response] { done(response); });
  }
  static Lumora::WebResponse Ok(std::string body) {
    Lumora::WebResponse r;
    r.ok = true;
    r.status = 200;
    r.body = std::move(body);
    return r;
  }
  static Lumora::WebResponse Failed(std::string error = "connection refused") {
    Lumora::WebResponse r;
    r.error = std::move(error);
    return r;
  }

  std::function<std::optional<Lumora::WebResponse>(const Lumora::WebRequest&)> autoAnswer;
  std::vector<Lumora::WebRequest> requests;
  std::vector<Completion> held;

 private:
  Lumora::MainThreadQueue& queue_;
};

}  // namespace LumoraTest
