/*
 * Swaps the posted work out under the mutex and runs it unlocked, so work may itself post without
 * deadlock.
 */
#include "engine/main_loop_queue.h"

#include "engine/contained.h"

namespace Lumora {

void MainLoopQueue::Post(Work work) {
  const std::lock_guard lock(mutex_);
  posted_.push_back(std::move(work));
}

void MainLoopQueue::RunPosted() {
  {
    const std::lock_guard lock(mutex_);
    if (posted_.empty()) return;
    running_.swap(posted_);
  }
  for (Work& work : running_) RunContained(work, "main-loop delivery");
  // Left full, it would hand finished work back to posted_ at the next swap.
  running_.clear();
}

bool MainLoopQueue::Empty() const {
  const std::lock_guard lock(mutex_);
  return posted_.empty();
}

}  // namespace Lumora
