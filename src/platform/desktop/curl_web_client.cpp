/*
 * Performs blocking libcurl transfers on worker threads and hands each answer back through the
 * main-thread queue. Send queues a job on the request's lane, the job runs Deliver, and Deliver
 * has Perform set up one curl handle, run it and turn the outcome into a WebResponse. The curl
 * callbacks know a request only through a Transfer on Perform's stack, which holds the body so
 * far, its cap and a pointer to the client's stop flag. The lanes share that flag: the destructor
 * sets it, running transfers then abort, and a job that sees it set drops its answer.
 */
#include "platform/desktop/curl_web_client.h"

#include <curl/curl.h>

#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "config/service_settings.h"
#include "engine/main_thread_queue.h"

namespace Lumora {
namespace {

// Shared by all clients, since curl_global_init belongs to the process and not to one client.
std::once_flag curlInitialized;

struct Transfer {
  std::string body;
  size_t cap = 0;
  // Tells a body over the cap from other write failures, which curl reports with the same code.
  bool overflowed = false;
  const std::atomic<bool>* stopping = nullptr;
};

// Returning fewer bytes than were offered makes curl abort. A piece that would pass the cap is
// dropped whole: with a cap of 1048576 and 1048000 bytes held, a piece of 576 still fits and one
// of 577 ends the transfer.
size_t WriteBody(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const size_t bytes = size * count;
  if (transfer->body.size() + bytes > transfer->cap) {
    transfer->overflowed = true;
    return 0;  // ends the transfer with a write error
  }
  transfer->body.append(data, bytes);
  return bytes;
}

// curl also calls this while no data arrives, so a silent server cannot hold up closing until the
// total time-out.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return *static_cast<Transfer*>(user)->stopping ? 1 : 0;  // non-zero aborts: the game is closing
}

// Everything a request is allowed to do; an error for a request this client does not make.
std::optional<std::string> Configure(CURL* curl, const WebRequest& request, const CurlWebClient::Options& options,
                                     Transfer& transfer, char* errorText, curl_slist*& headers) {
  curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https,file");
  // A server may send us on to another page, never to a file on this machine.
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  // A POST is never followed: curl would turn most redirects into a bodyless GET (whose 200
  // looks like a delivery) and re-post the others to a host the game was not given.
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, request.method == "POST" ? 0L : 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, options.maxRedirects);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, options.totalTimeoutMs);
  // Transfers run on worker threads, where curl must not use signals for its time-outs.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  // Progress calls are off by default; without this line Progress would not run and the stop flag
  // would go unseen during a transfer.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(curl, CURLOPT_USERAGENT, "lumora/" LUMORA_VERSION);
  if (request.method == "GET") return std::nullopt;
  if (request.method != "POST") return "unsupported method " + request.method;
  curl_easy_setopt(curl, CURLOPT_POST, 1L);
  curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
  // curl keeps this pointer and does not copy the body, so the request must stay unchanged until
  // the transfer ends. The size is set separately, so a body may contain zero bytes.
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.c_str());
  // curl does not copy the list either: it goes back through `headers`, and Perform frees it once
  // the transfer is over.
  headers = curl_slist_append(headers, ("Content-Type: " + request.contentType).c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  return std::nullopt;
}

// The test is written as a negation so that NaN takes the fallback too. 2.5 becomes 2500, while 0,
// -1 and 3601 give the fallback.
long SecondsToMs(double seconds, long fallback) {
  if (!(seconds > 0) || seconds > 3600) return fallback;
  return static_cast<long>(seconds * 1000);
}

}  // namespace

CurlWebClient::Options CurlWebClient::OptionsFrom(const ServiceSettings& settings) {
  Options options;
  options.connectTimeoutMs = SecondsToMs(settings.connectTimeoutSeconds, options.connectTimeoutMs);
  options.totalTimeoutMs = SecondsToMs(settings.timeoutSeconds, options.totalTimeoutMs);
  return options;
}

CurlWebClient::CurlWebClient(MainThreadQueue& mainThread, Options options)
    : mainThread_(mainThread), options_(options) {
  std::call_once(curlInitialized, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CurlWebClient::~CurlWebClient() {
  stopping_ = true;  // the transfer under way aborts at its next progress call
  for (SerialWorker& lane : lanes_) lane.DropQueued();
}

void CurlWebClient::Send(WebRequest request, Completion done) {
  // The lane is used directly as an index, so a new WebRequest::Lane value needs kLanes raised
  // with it.
  SerialWorker& lane = lanes_[static_cast<std::size_t>(request.lane)];
  // The job gets copies, because `done` is still needed below when the lane refuses it.
  if (!stopping_ && lane.TryPost([this, request, done] { Deliver(request, done); }, options_.maxQueued)) return;
  WebResponse refused;
  refused.error = "too many web requests waiting";
  // A refusal takes the same way as an answer, through the main-thread queue, so the caller's
  // completion does not run inside Send.
  mainThread_.Post([done = std::move(done), refused] {
    if (done) done(refused);
  });
}

// Runs on the lane's worker. The first check skips a request that has not started when the client
// closes, the second drops the answer of a transfer that was cut short meanwhile.
void CurlWebClient::Deliver(const WebRequest& request, const Completion& done) {
  if (stopping_) return;
  WebResponse response = Perform(request);
  if (stopping_) return;
  // Captures no `this`: the answer may still wait in the queue after the client is gone.
  mainThread_.Post([done, response = std::move(response)] {
    if (done) done(response);
  });
}

WebResponse CurlWebClient::Perform(const WebRequest& request) {
  WebResponse response;
  CURL* curl = curl_easy_init();
  if (!curl) {
    response.error = "cannot start a web request";
    return response;
  }
  Transfer transfer;
  transfer.cap = options_.maxBodyBytes;
  transfer.stopping = &stopping_;
  // Starts zeroed, so an empty string below means that curl left no message and the code's general
  // text is used.
  char errorText[CURL_ERROR_SIZE] = {};
  curl_slist* headers = nullptr;
  if (auto refused = Configure(curl, request, options_, transfer, errorText, headers)) {
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    response.error = *refused;
    return response;
  }
  const CURLcode code = curl_easy_perform(curl);
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
  const char* redirectedTo = nullptr;
  curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &redirectedTo);
  // Copied now, because the string belongs to the handle and is gone after curl_easy_cleanup.
  const std::string location = redirectedTo ? redirectedTo : "";
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);

  // Tested first: a body stopped by WriteBody also comes back as a curl error, and would otherwise
  // get curl's less telling message.
  if (transfer.overflowed || code == CURLE_FILESIZE_EXCEEDED) {
    response.error = "response body larger than " + std::to_string(options_.maxBodyBytes) + " bytes";
  } else if (code != CURLE_OK) {
    response.error = errorText[0] ? errorText : curl_easy_strerror(code);
  } else if (response.status >= 300 && response.status < 400) {
    response.error = "HTTP status " + std::to_string(response.status) + ": a redirect" +
                     (location.empty() ? std::string() : " to " + location) + ", not followed for a " + request.method;
  } else if (response.status != 0 && (response.status < 200 || response.status >= 300)) {
    response.error = "HTTP status " + std::to_string(response.status);
  } else {
    // Reached with a 2xx status, or with 0, which a file: URL leaves because no HTTP answer
    // exists.
    response.ok = true;
    response.body = std::move(transfer.body);
  }
  return response;
}

}  // namespace Lumora
