#include "engine/main_thread_queue.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/debugger.h"

namespace Lumora {

void MainThreadQueue::Post(Work work) {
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
  for (Work& work : batch) {
    try {
      work();
    } catch (const std::exception& e) {
      Debugger::Log(std::string("main-thread work failed: ") + e.what());
    } catch (...) {
      Debugger::Log("main-thread work failed");
    }
  }
  return batch.size();
}

size_t MainThreadQueue::PendingCount() const {
  std::lock_guard lock(mutex_);
  return pending_.size();
}

}  // namespace Lumora
