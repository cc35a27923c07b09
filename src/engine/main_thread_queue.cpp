/*
 * Takes all waiting work in one swap under the mutex, then runs it unlocked so that it can post
 * more.
 */
#include "engine/main_thread_queue.h"

#include <utility>

#include "engine/contained.h"

namespace Lumora {

void MainThreadQueue::Post(Work work) {
  // Calling an empty function would throw, so none is queued.
  if (!work) return;
  std::lock_guard lock(mutex_);
  pending_.push_back(std::move(work));
}

size_t MainThreadQueue::RunPending() {
  std::vector<Work> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(pending_);
  }
  for (Work& work : batch) RunContained(work, "main-thread work");
  return batch.size();
}

size_t MainThreadQueue::PendingCount() const {
  std::lock_guard lock(mutex_);
  return pending_.size();
}

}  // namespace Lumora
