#pragma once
// Writes analytics lines on a thread of its own, so the game's frame never waits for the disk.
// The log is rotated at a size limit (one old file kept); the outbox holds what has not yet
// been delivered to the endpoint, so undelivered events survive a restart.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>

#include "engine/serial_worker.h"

namespace Lumora {

class AnalyticsFileWriter {
 public:
  struct Options {
    std::filesystem::path logFile;     // JSON lines; rotated to logFile + ".1"
    std::filesystem::path outboxFile;  // empty: no outbox
    size_t rotateBytes = 1 << 20;
    size_t maxQueued = 10000;  // lines waiting beyond this are dropped (and counted)
    // Turns an event into its line; runs on the writer's thread, off the frame.
    std::function<std::string(std::int64_t timeMs, const std::string& name)> format;
  };
  explicit AnalyticsFileWriter(Options options);
  // Writes what is still waiting, then stops.
  ~AnalyticsFileWriter();

  // Any thread. The event's line goes to the log, and to the outbox when asked; false when
  // it was dropped because too much is waiting.
  bool Append(std::int64_t timeMs, std::string name, bool toOutbox);
  // Removes the oldest `count` lines of the outbox (they were delivered or given up).
  void DropOutboxFront(size_t count);
  // Blocks until everything queued so far is on disk (tests and shutdown).
  void Flush();
  size_t DroppedCount() const;

 private:
  struct Command {
    std::int64_t timeMs = 0;
    std::string name;
    bool toOutbox = false;
    size_t dropCount = 0;  // non-zero: an outbox trim instead of a line
  };
  void Enqueue(Command command);
  void WriteBatch();
  void Execute(const Command& command);
  void WriteLog(const std::string& line);
  void AppendOutbox(const std::string& line);
  void TrimOutbox(size_t count);
  void FlushStreams();

  const Options options_;
  mutable std::mutex mutex_;
  std::deque<Command> queue_;
  size_t dropped_ = 0;
  // Worker thread only: the files stay open between lines, flushed after each batch.
  size_t logSize_ = 0;
  std::ofstream log_, outbox_;
  SerialWorker worker_;  // last: it finishes its jobs before the members above go
};

}  // namespace Lumora
