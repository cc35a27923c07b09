/*
 * Sends each event two ways: to the file writer, and, when an endpoint is set, into an in-memory
 * outbox that mirrors the outbox file. Tick posts the oldest events as one batch at a time, and
 * the answer either removes them from both copies or sets a longer pause. Both copies are trimmed
 * from the front by count, so they must hold the same events in the same order. The outbox and
 * upload state belong to the main thread.
 */
#include "services/analytics/local_analytics.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/debugger.h"
#include "engine/main_thread_queue.h"
#include "engine/web_client.h"
#include "services/analytics/analytics_file_writer.h"

namespace Lumora {
namespace {

std::int64_t SystemNowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string IsoTime(std::int64_t ms) {
  const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  const size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
  char millis[8];
  // The remainder supplies the milliseconds: 1500 ms becomes 1970-01-01T00:00:01.500Z.
  std::snprintf(millis, sizeof millis, ".%03dZ", static_cast<int>(ms % 1000));
  return std::string(text, n) + millis;
}

}  // namespace

LocalAnalytics::LocalAnalytics(Options options, WebClient* web, MainThreadQueue& mainThread)
    : options_(std::move(options)), web_(web), mainThread_(mainThread) {
  if (!options_.nowMs) options_.nowMs = SystemNowMs;
  // Without a web client the endpoint is cleared, so an empty endpoint is the one test for not
  // uploading.
  if (!web_) options_.endpoint.clear();
  AnalyticsFileWriter::Options files;
  files.logFile = options_.dataDir / kLogFileName;
  if (!options_.endpoint.empty()) files.outboxFile = options_.dataDir / kOutboxFileName;
  files.rotateBytes = options_.rotateBytes;
  // The version is copied into the callback, which runs on the writer's thread and so does not
  // touch this object's options.
  files.format = [version = options_.appVersion](std::int64_t timeMs, const std::string& name) {
    return Line(version, timeMs, name);
  };
  // The outbox is read, and if need be rewritten, before the writer exists, so nothing else has
  // the file open.
  if (!options_.endpoint.empty()) LoadOutbox();
  writer_ = std::make_unique<AnalyticsFileWriter>(files);
}

LocalAnalytics::~LocalAnalytics() = default;

void LocalAnalytics::CheckAndFixDependencies(std::function<void(bool available)> done) {
  std::error_code ec;
  std::filesystem::create_directories(options_.dataDir, ec);
  const bool available = std::filesystem::is_directory(options_.dataDir, ec);
  // The answer is posted to the main-thread queue rather than given inside this call.
  mainThread_.Post([done = std::move(done), available] {
    if (done) done(available);
  });
}

std::string LocalAnalytics::Line(const std::string& version, std::int64_t timeMs, std::string_view name) {
  nlohmann::json line = {{"time", IsoTime(timeMs)}, {"event", std::string(name)}, {"version", version}};
  // Each event stays on one physical line because JSON escapes newlines, and counting lines
  // depends on that. Invalid UTF-8 is replaced instead of throwing.
  return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void LocalAnalytics::LogEvent(std::string_view name) {
  const std::int64_t now = options_.nowMs();
  const bool upload = !options_.endpoint.empty();
  // An event the writer refused is kept out of the memory outbox too, or the two copies would no
  // longer match.
  if (!writer_->Append(now, std::string(name), upload)) return;
  if (!upload) return;
  outbox_.push_back({now, std::string(name), {}});
  if (outbox_.size() > options_.maxOutbox) {
    // The oldest events give way; those among a batch in flight are no longer its to drop.
    const size_t over = outbox_.size() - options_.maxOutbox;
    // If one event is over the limit while a batch of 100 is in flight, the count falls to 99. A
    // successful answer then removes only the 99 still at the front, not an unsent event.
    inFlight_ -= std::min(inFlight_, over);
    DropOldest(over);
    givenUp_ += over;
  }
}

void LocalAnalytics::LoadOutbox() {
  const std::filesystem::path file = options_.dataDir / kOutboxFileName;
  std::ifstream in(file, std::ios::binary);
  if (!in) return;
  std::string line;
  bool skipped = false;
  while (std::getline(in, line)) {
    // A line torn by a crash is not sent.
    if (nlohmann::json::accept(line)) outbox_.push_back({0, {}, line});
    else skipped = true;
  }
  in.close();
  if (outbox_.size() > options_.maxOutbox) {
    Debugger::Log("analytics: outbox over its limit; the oldest events are given up");
    givenUp_ += outbox_.size() - options_.maxOutbox;
    // Erased directly rather than through DropOldest, which needs the writer that is not yet
    // created.
    outbox_.erase(outbox_.begin(), outbox_.end() - static_cast<long>(options_.maxOutbox));
    skipped = true;
  }
  if (!skipped) return;
  // The file must hold exactly what is kept here, line for line: delivered batches are later
  // trimmed from its front by count. (At start-up, before the writer runs.)
  const std::filesystem::path temp = file.string() + ".tmp";
  {
    std::ofstream out(temp, std::ios::trunc | std::ios::binary);
    for (const Pending& p : outbox_) out << p.line << '\n';
    if (!out.flush()) {
      Debugger::Log("analytics: cannot rewrite " + file.string() + "; undelivered events are given up");
      outbox_.clear();
      std::error_code ec;
      std::filesystem::remove(file, ec);
      return;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, file, ec);
  if (ec) {
    Debugger::Log("analytics: cannot replace " + file.string() + "; undelivered events are given up");
    outbox_.clear();
    std::filesystem::remove(file, ec);
  }
}

void LocalAnalytics::DropOldest(size_t count) {
  count = std::min(count, outbox_.size());
  outbox_.erase(outbox_.begin(), outbox_.begin() + static_cast<long>(count));
  writer_->DropOutboxFront(count);
}

void LocalAnalytics::Tick(double nowSeconds) {
  // Recorded even when nothing is sent, because OnBatchAnswered gets no time of its own and counts
  // its pause from here.
  lastTick_ = nowSeconds;
  if (options_.endpoint.empty() || uploading_ || outbox_.empty() || nowSeconds < nextUploadAt_) return;
  SendBatch(nowSeconds);
}

void LocalAnalytics::SendBatch(double nowSeconds) {
  const size_t count = std::min(options_.maxBatch, outbox_.size());
  std::string body = "[";
  for (size_t i = 0; i < count; ++i) {
    Pending& p = outbox_[i];
    // The line is built on the first attempt and kept for retries. Events loaded from the file
    // already have theirs, with their original time and version.
    if (p.line.empty()) p.line = Line(options_.appVersion, p.timeMs, p.name);
    if (i > 0) body += ',';
    body += p.line;
  }
  body += ']';
  WebRequest request;
  request.method = "POST";
  request.url = options_.endpoint;
  request.body = std::move(body);
  uploading_ = true;
  inFlight_ = count;
  // The interval runs from the moment of sending, not from the answer; a failure replaces this
  // with its own pause.
  nextUploadAt_ = nowSeconds + options_.batchIntervalSeconds;
  web_->Send(std::move(request), [this, alive = lifetime_.watch()](const WebResponse& response) {
    // This check comes before any member is used, since the answer can outlive the service.
    if (!alive.alive()) return;
    if (!response.ok) Debugger::Log("analytics: batch not delivered, kept for a later try (" + response.error + ")");
    OnBatchAnswered(response.ok);
  });
}

void LocalAnalytics::OnBatchAnswered(bool delivered) {
  uploading_ = false;
  const size_t deliveredCount = std::exchange(inFlight_, 0);
  if (delivered) {
    failures_ = 0;
    DropOldest(deliveredCount);
    // The endpoint hears how many events it will never see, as an event of its own.
    if (givenUp_ > 0) LogEvent("outbox_dropped_" + std::to_string(std::exchange(givenUp_, 0)) + "_events");
    return;
  }
  // Wait twice as long after each failure in a row, up to the limit.
  ++failures_;
  // With the defaults of 30 and 600 seconds, failures in a row wait 60, 120, 240 and 480 seconds,
  // then 600. Capping the exponent at 20 keeps the power bounded however long the failures last.
  const double pause =
      std::min(options_.maxRetryPauseSeconds, options_.batchIntervalSeconds * std::pow(2.0, std::min(failures_, 20)));
  nextUploadAt_ = lastTick_ + pause;
}

void LocalAnalytics::FlushFiles() { writer_->Flush(); }

}  // namespace Lumora
