#pragma once
// Web requests through the browser's fetch: the answer comes back on the page's event loop,
// between frames, on the main thread (never inside Send), cut at a body cap like the
// desktop's. Only http and https: a page cannot read files.
#include <cstdint>
#include <map>

#include "engine/web_client.h"

namespace Lumora {

struct FetchWebClientConst {
  static constexpr std::size_t kMaxBodyBytes = 1 << 20;
  static constexpr int kTimeoutMs = 15000;
};

class FetchWebClient final : public WebClient {
 public:
  FetchWebClient();
  // Answers still on their way are dropped.
  ~FetchWebClient() override;

  void Send(WebRequest request, Completion done) override;
  std::size_t PendingCount() const { return pending_.size(); }

  // Called by the page when a request ends (exported to JavaScript).
  static void Finish(int id, int ok, int status, const char* body, int bodySize, const char* error);

 private:
  int next_ = 0;
  std::map<int, Completion> pending_;
};

}  // namespace Lumora
