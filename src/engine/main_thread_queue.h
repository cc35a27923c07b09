#pragma once
// Work handed to the main loop from other threads (a finished web request, a file write's
// result). Any thread may post; the engine runs what is waiting once per frame, before the
// components update, so results are always seen on the main thread.
#include <functional>
#include <mutex>
#include <vector>

namespace Lumora {

class MainThreadQueue {
 public:
  using Work = std::function<void()>;
  // Safe from any thread.
  void Post(Work work);
  // Main thread only: runs what was posted before this call (work posted while running
  // waits for the next call). A throwing piece of work is logged and the rest still run.
  size_t RunPending();
  size_t PendingCount() const;

 private:
  mutable std::mutex mutex_;
  std::vector<Work> pending_;
};

}  // namespace Lumora
