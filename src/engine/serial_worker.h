#pragma once
// Runs jobs one after another, in the order posted, on a thread of its own (started at the
// first job), so that a caller that must not wait (a frame) can hand off slow work whose order
// matters. Destroying it runs what is still queued first.
#include <condition_variable>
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
