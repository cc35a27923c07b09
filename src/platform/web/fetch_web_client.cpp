#include "platform/web/fetch_web_client.h"

#include <emscripten.h>

#include <string>
#include <utility>

namespace Lumora {
namespace {

FetchWebClient* current = nullptr;  // the page runs one game, with one client

bool IsHttp(const std::string& url) { return url.starts_with("http://") || url.starts_with("https://"); }

}  // namespace

FetchWebClient::FetchWebClient() { current = this; }

FetchWebClient::~FetchWebClient() {
  if (current == this) current = nullptr;
}

void FetchWebClient::Send(WebRequest request, Completion done) {
  if (!IsHttp(request.url) || (request.method != "GET" && request.method != "POST")) {
    // Still answered later, never inside this call.
    WebResponse refused;
    refused.error = "only http and https GET and POST requests can be sent from a page";
    const int id = ++next_;
    pending_[id] = [done = std::move(done), refused](const WebResponse&) { done(refused); };
    // clang-format off
    EM_ASM({ setTimeout(() => Module._lumora_fetch_done($0, 0, 0, 0, 0, 0), 0); }, id);
    // clang-format on
    return;
  }
  const int id = ++next_;
  pending_[id] = std::move(done);
  // clang-format off
  EM_ASM({
    const id = $0;
    const method = UTF8ToString($1);
    const url = UTF8ToString($2);
    const cap = $6;
    const timeoutMs = $7;
    const body = method === "POST" ? UTF8ToString($3, $4) : undefined;
    const type = UTF8ToString($5);
    const finish = (ok, status, bytes, error) => {
      const size = bytes ? bytes.length : 0;
      const bodyPtr = _malloc(size + 1);
      if (size) new Uint8Array(wasmMemory.buffer).set(bytes, bodyPtr);
      const errorSize = lengthBytesUTF8(error) + 1;
      const errorPtr = _malloc(errorSize);
      stringToUTF8(error, errorPtr, errorSize);
      Module._lumora_fetch_done(id, ok ? 1 : 0, status, bodyPtr, size, errorPtr);
      _free(bodyPtr);
      _free(errorPtr);
    };
    const controller = typeof AbortController !== "undefined" ? new AbortController() : null;
    const timer = setTimeout(() => controller && controller.abort(), timeoutMs);
    fetch(url, { method, body, headers: body !== undefined ? { "Content-Type": type } : {},
                 signal: controller ? controller.signal : undefined, credentials: "omit" })
      .then((response) => response.arrayBuffer().then((buffer) => {
        clearTimeout(timer);
        if (buffer.byteLength > cap) return finish(false, response.status, null, "the answer is larger than " + cap + " bytes");
        finish(response.ok, response.status, new Uint8Array(buffer), response.ok ? "" : "HTTP " + response.status);
      }))
      .catch((e) => { clearTimeout(timer); finish(false, 0, null, String(e && e.message || e)); });
  }, id, request.method.c_str(), request.url.c_str(), request.body.data(), request.body.size(),
     request.contentType.c_str(), FetchWebClientConst::kMaxBodyBytes, FetchWebClientConst::kTimeoutMs);
  // clang-format on
}

void FetchWebClient::Finish(int id, int ok, int status, const char* body, int bodySize, const char* error) {
  if (!current) return;
  const auto it = current->pending_.find(id);
  if (it == current->pending_.end()) return;
  Completion done = std::move(it->second);
  current->pending_.erase(it);
  WebResponse response;
  response.ok = ok != 0;
  response.status = status;
  if (body && bodySize > 0) response.body.assign(body, static_cast<std::size_t>(bodySize));
  if (error) response.error = error;
  done(response);
}

}  // namespace Lumora

extern "C" EMSCRIPTEN_KEEPALIVE void lumora_fetch_done(int id, int ok, int status, const char* body, int bodySize,
                                                       const char* error) {
  Lumora::FetchWebClient::Finish(id, ok, status, body, bodySize, error);
}
