/*
 * Posting threads queue jobs under one mutex; Run takes them one at a time and releases the mutex
 * while a job runs, so posting never waits for a job. wake_ signals work or stopping, idle_ an
 * empty queue with nothing running. A job must not call Flush on its own worker: it would wait for
 * itself.
 */
#include "engine/serial_worker.h"

#include <limits>

#include "engine/debugger.h"

namespace Lumora {

SerialWorker::~SerialWorker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void SerialWorker::Post(std::function<void()> job) { TryPost(std::move(job), std::numeric_limits<std::size_t>::max()); }

bool SerialWorker::TryPost(std::function<void()> job, std::size_t limit) {
  {
    std::lock_guard lock(mutex_);
    if (jobs_.size() >= limit) return false;
    jobs_.push_back(std::move(job));
    // Checked under the lock, so two first posts cannot both start a thread.
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  }
  wake_.notify_all();
  return true;
}

void SerialWorker::DropQueued() {
  std::lock_guard lock(mutex_);
  jobs_.clear();
  // While a job runs, Run notifies instead, once it ends.
  if (!busy_) idle_.notify_all();
}

void SerialWorker::Flush() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void SerialWorker::Run() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (jobs_.empty()) return;  // stopping, and nothing left to run
    std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    busy_ = true;
    lock.unlock();
    try {
      job();
    } catch (...) {
      Debugger::Log("a background job failed");
    }
    lock.lock();
    busy_ = false;
    if (jobs_.empty()) idle_.notify_all();
  }
}

}  // namespace Lumora
