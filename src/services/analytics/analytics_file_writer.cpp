/*
 * Callers put commands, either a line to write or an outbox trim, into one queue under the mutex,
 * and a single worker thread carries them out in order. WriteBatch takes the whole queue at once,
 * executes each command and then flushes both streams. The streams and the running log size are
 * touched only by the worker once the constructor is done, so they need no lock. Disk errors are
 * logged and the stream is closed, which makes the next line open it again.
 */
#include "services/analytics/analytics_file_writer.h"

#include <fstream>
#include <utility>
#include <vector>

#include "engine/debugger.h"

namespace Lumora {

AnalyticsFileWriter::AnalyticsFileWriter(Options options) : options_(std::move(options)) {
  std::error_code ec;
  if (!options_.logFile.empty()) {
    std::filesystem::create_directories(options_.logFile.parent_path(), ec);
    // The size left by an earlier run counts towards rotation; a missing file sets the error code
    // and counts as 0.
    const auto size = std::filesystem::file_size(options_.logFile, ec);
    logSize_ = ec ? 0 : static_cast<size_t>(size);
  }
}

// The worker, destroyed first of the members, writes what is still queued.
AnalyticsFileWriter::~AnalyticsFileWriter() = default;

void AnalyticsFileWriter::Enqueue(Command command) {
  bool first = false;
  {
    std::lock_guard lock(mutex_);
    // Only the command that finds the queue empty posts a job; later ones ride along with it.
    // WriteBatch empties the queue under the same lock, so a command arriving after that finds it
    // empty and posts the next job.
    first = queue_.empty();
    queue_.push_back(std::move(command));
  }
  // One job drains whatever has gathered by the time it runs: a batch, flushed once.
  if (first) worker_.Post([this] { WriteBatch(); });
}

bool AnalyticsFileWriter::Append(std::int64_t timeMs, std::string name, bool toOutbox) {
  {
    // This lock must end before Enqueue, which locks the same non-recursive mutex.
    std::lock_guard lock(mutex_);
    if (queue_.size() >= options_.maxQueued) {
      ++dropped_;
      return false;
    }
  }
  Enqueue({timeMs, std::move(name), toOutbox, 0});
  return true;
}

void AnalyticsFileWriter::DropOutboxFront(size_t count) {
  if (count == 0) return;
  Enqueue({0, {}, false, count});  // never dropped: the outbox must stay in step
}

void AnalyticsFileWriter::Flush() { worker_.Flush(); }

size_t AnalyticsFileWriter::DroppedCount() const {
  std::lock_guard lock(mutex_);
  return dropped_;
}

void AnalyticsFileWriter::WriteBatch() {
  std::deque<Command> batch;
  {
    std::lock_guard lock(mutex_);
    // Swapping keeps the lock short: callers can go on queueing while the batch is written to
    // disk.
    batch.swap(queue_);
  }
  for (const Command& command : batch) Execute(command);
  FlushStreams();
}

void AnalyticsFileWriter::Execute(const Command& command) {
  // Exceptions are caught per command, so one that fails does not stop the rest of the batch.
  try {
    if (command.dropCount > 0) {
      TrimOutbox(command.dropCount);
      return;
    }
    const std::string line = options_.format ? options_.format(command.timeMs, command.name) : command.name;
    WriteLog(line);
    if (command.toOutbox) AppendOutbox(line);
  } catch (const std::exception& e) {
    Debugger::Log(std::string("analytics: writing failed: ") + e.what());
  }
}

void AnalyticsFileWriter::WriteLog(const std::string& line) {
  if (options_.logFile.empty()) return;
  // With a limit of 1048576 and 1048500 bytes written, a line of 80 plus its newline would reach
  // 1048581, so the file is rotated first. An empty log is never rotated, so a line longer than
  // the limit is still written.
  if (logSize_ > 0 && logSize_ + line.size() + 1 > options_.rotateBytes) {
    log_.close();
    std::error_code ec;
    std::filesystem::rename(options_.logFile, options_.logFile.string() + ".1", ec);
    if (ec) Debugger::Log("analytics: cannot rotate " + options_.logFile.string() + ": " + ec.message());
    logSize_ = 0;
  }
  if (!log_.is_open()) log_.open(options_.logFile, std::ios::app | std::ios::binary);
  log_ << line << '\n';
  if (!log_) {
    Debugger::Log("analytics: cannot write " + options_.logFile.string());
    log_.close();  // tried again with the next line
    log_.clear();
    return;
  }
  logSize_ += line.size() + 1;
}

void AnalyticsFileWriter::AppendOutbox(const std::string& line) {
  if (options_.outboxFile.empty()) return;
  if (!outbox_.is_open()) outbox_.open(options_.outboxFile, std::ios::app | std::ios::binary);
  outbox_ << line << '\n';
  if (!outbox_) {
    Debugger::Log("analytics: cannot write " + options_.outboxFile.string());
    outbox_.close();
    outbox_.clear();
  }
}

void AnalyticsFileWriter::FlushStreams() {
  for (std::ofstream* out : {&log_, &outbox_}) {
    if (!out->is_open()) continue;
    // Stream output is buffered, so a disk error may first show up here rather than at the write.
    if (!out->flush()) {
      Debugger::Log("analytics: cannot write its files");
      out->close();
      out->clear();
    }
  }
}

void AnalyticsFileWriter::TrimOutbox(size_t count) {
  if (options_.outboxFile.empty()) return;
  // Closing also pushes out lines buffered earlier in this batch, which the read below would
  // otherwise miss.
  outbox_.close();  // written again below, then reopened by the next line
  outbox_.clear();
  std::vector<std::string> kept;
  {
    std::ifstream in(options_.outboxFile, std::ios::binary);
    std::string line;
    for (size_t skipped = 0; std::getline(in, line);) {
      // With five lines and a count of 2, the first two are skipped and three are kept; a count
      // beyond the end leaves an empty outbox.
      if (skipped < count) ++skipped;
      else kept.push_back(std::move(line));
    }
  }
  // Written beside it and renamed over it, so a crash leaves the old outbox or the new one.
  const std::filesystem::path temp = options_.outboxFile.string() + ".tmp";
  {
    std::ofstream out(temp, std::ios::trunc | std::ios::binary);
    for (const std::string& line : kept) out << line << '\n';
    if (!out.flush()) {
      Debugger::Log("analytics: cannot write " + temp.string());
      return;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, options_.outboxFile, ec);
  if (ec) Debugger::Log("analytics: cannot replace " + options_.outboxFile.string() + ": " + ec.message());
}

}  // namespace Lumora
