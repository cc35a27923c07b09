#pragma once
// Runs jobs one after another, in the order posted, on a thread of its own (started at the
// first job), so that a caller that must not wait (a frame) can hand off slow work whose order
// matters. Destroying it runs what is still queued first (DropQueued before, to forget it).
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Lumora {

class SerialWorker {
 public:
  SerialWorker() = default;
  ~SerialWorker();
  SerialWorker(const SerialWorker&) = delete;
  SerialWorker& operator=(const SerialWorker&) = delete;

  // Any thread. A job that throws is dropped; the jobs after it still run.
  void Post(std::function<void()> job);
  // Any thread. Refuses the job (false) when `limit` jobs are already waiting, so that a flood
  // of work queues no deeper than the caller allows.
  bool TryPost(std::function<void()> job, std::size_t limit);
  // Any thread. Forgets the jobs not yet started; the one running, if any, still finishes.
  void DropQueued();
  // Blocks until every job posted before the call has run.
  void Flush();

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<std::function<void()>> jobs_;
  bool busy_ = false, stopping_ = false;
  std::thread thread_;
};

}  // namespace Lumora
