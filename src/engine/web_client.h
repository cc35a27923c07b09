#pragma once
// Web requests: the game asks, and hears the answer on a later frame of the main loop.
// Nothing here blocks: a request that cannot be carried out is answered with an error.
#include <functional>
#include <string>

namespace Lumora {

struct WebRequest {
  std::string method = "GET";  // "GET" or "POST"
  std::string url;             // http, https or file
  std::string body;            // sent with POST
  std::string contentType = "application/json";
  // The client's queue it waits in: small lookups made at every screen start (the report
  // id) have one of their own, so a server that hangs on them never holds the uploads.
  enum class Lane { Main, Lookup } lane = Lane::Main;
};

struct WebResponse {
  bool ok = false;    // transferred in full, and for http(s) a 2xx status
  long status = 0;    // HTTP status; 0 for file URLs and for failures before an answer
  std::string body;   // never more than the client's body cap
  std::string error;  // why it failed (empty when ok)
};

class WebClient {
 public:
  using Completion = std::function<void(const WebResponse&)>;
  virtual ~WebClient() = default;
  // `done` runs exactly once, on the main loop, never inside this call.
  virtual void Send(WebRequest request, Completion done) = 0;
  void Get(std::string url, Completion done) {
    WebRequest request;
    request.url = std::move(url);
    Send(std::move(request), std::move(done));
  }
};

}  // namespace Lumora
