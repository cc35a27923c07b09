/*
 * Sends requests through the page's fetch and posts each answer to the main thread's queue. Send
 * files the completion in pending_ under a new id and hands that id to the script, which reports
 * the end of the request through the exported lumora_fetch_done. Finish looks the id up in the
 * current client, builds the response and posts the completion with it. A report that finds no
 * client, or an id no longer pending, is ignored.
 */
#include "platform/web/fetch_web_client.h"

#include <emscripten.h>

#include <cmath>
#include <string>
#include <utility>

#include "config/service_settings.h"
#include "engine/instance_slot.h"
#include "engine/main_thread_queue.h"

namespace Lumora {
namespace {

// Finish is static and the script passes it only an id, so this pointer is how it reaches
// pending_. It follows the client constructed last, so two must not be in use at once.
FetchWebClient* current = nullptr;  // the page runs one game, with one client

bool IsHttp(const std::string& url) { return url.starts_with("http://") || url.starts_with("https://"); }

}  // namespace

FetchWebClient::Options FetchWebClient::OptionsFrom(const ServiceSettings& settings) {
  Options options;
  // Seconds become whole milliseconds, rounded to the nearest: 2.5 gives 2500.
  options.timeoutMs = static_cast<int>(std::lround(settings.timeoutSeconds * 1000));
  return options;
}

FetchWebClient::FetchWebClient(MainThreadQueue& mainThread, Options options)
    : mainThread_(mainThread), options_(options) {
  current = this;
}

FetchWebClient::~FetchWebClient() { ForgetInstance(current, this); }

void FetchWebClient::Send(WebRequest request, Completion done) {
  if (!IsHttp(request.url) || (request.method != "GET" && request.method != "POST")) {
    WebResponse refused;
    refused.error = IsHttp(request.url) ? "unsupported method " + request.method
                                        : "only http and https requests can be sent from a page";
    // A refusal goes through the same queue as a real answer, so the caller's completion does not
    // run inside Send. It gets no id and is not counted as pending.
    mainThread_.Post([done = std::move(done), refused] { done(refused); });
    return;
  }
  const int id = ++next_;
  // Filed before the script starts, so the id is known whichever way the request ends.
  pending_[id] = std::move(done);
  // clang-format off
  EM_ASM({
    const id = $0;
    const method = UTF8ToString($1);
    const url = UTF8ToString($2);
    const body = method === "POST" ? UTF8ToString($3, $4) : undefined;
    const type = UTF8ToString($5);
    const cap = $6;
    const timeoutMs = $7;
    let finished = false;
    const finish = (ok, status, bytes, error) => {
      if (finished) return;
      finished = true;
      clearTimeout(timer);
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
    const controller = new AbortController();
    const timer = setTimeout(() => {
      finish(false, 0, null, "timed out after " + timeoutMs + " ms");
      controller.abort();
    }, timeoutMs);
    // Read piece by piece, so a body past the cap is never held whole.
    const readBody = (response) => {
      if (!response.body) return response.arrayBuffer().then((b) => new Uint8Array(b));
      const reader = response.body.getReader();
      const parts = [];
      let size = 0;
      const next = () => reader.read().then(({ done, value }) => {
        if (done) {
          // The parts are joined once the total is known, so the whole body is allocated a single
          // time.
          const all = new Uint8Array(size);
          let at = 0;
          for (const part of parts) { all.set(part, at); at += part.length; }
          return all;
        }
        size += value.length;
        if (size > cap) {
          // Stops the download; the null tells the caller to finish with the size error while
          // keeping the HTTP status. A body of exactly cap bytes still passes.
          controller.abort();
          return null;
        }
        parts.push(value);
        return next();
      });
      return next();
    };
    fetch(url, { method, body, headers: body !== undefined ? { "Content-Type": type } : {},
                 signal: controller.signal, credentials: "omit", redirect: method === "POST" ? "manual" : "follow" })
      .then((response) => response.type === "opaqueredirect"
        ? finish(false, 0, null, "a redirect, not followed for a " + method)
        : readBody(response).then((bytes) => {
        if (bytes === null) return finish(false, response.status, null, "response body larger than " + cap + " bytes");
        finish(response.ok, response.status, bytes, response.ok ? "" : "HTTP status " + response.status);
      }))
      .catch((e) => finish(false, 0, null, String(e && e.message || e)));
  }, id, request.method.c_str(), request.url.c_str(), request.body.data(), request.body.size(),
     request.contentType.c_str(), options_.maxBodyBytes, options_.timeoutMs);
  // clang-format on
}

void FetchWebClient::Finish(int id, int ok, int status, const char* body, int bodySize, const char* error) {
  if (!current) return;
  const auto it = current->pending_.find(id);
  if (it == current->pending_.end()) return;
  WebResponse response;
  response.ok = ok != 0;
  response.status = status;
  // The script frees both buffers as soon as this call returns, so body and error are copied here.
  // The explicit size lets a body contain zero bytes.
  if (body && bodySize > 0) response.body.assign(body, static_cast<std::size_t>(bodySize));
  if (error) response.error = error;
  // Run with the frame's other work, as the desktop's answers are.
  current->mainThread_.Post([done = std::move(it->second), response = std::move(response)] { done(response); });
  // The completion has been moved into the posted task, so the entry must go; a second report for
  // this id then stops at the lookup.
  current->pending_.erase(it);
}

}  // namespace Lumora

// C linkage keeps the name the script calls through Module, and the keepalive mark stops the
// linker from dropping a function that no C++ code calls.
extern "C" EMSCRIPTEN_KEEPALIVE void lumora_fetch_done(int id, int ok, int status, const char* body, int bodySize,
                                                       const char* error) {
  Lumora::FetchWebClient::Finish(id, ok, status, body, bodySize, error);
}
