#pragma once
// Hands work from other threads to the main loop: a worker thread (a web request, say) posts
// its completion here, and the engine runs everything posted, in order, on the main thread
// during its next Step. Game code itself stays single-threaded and needs no locks.
//
// Workers hold the queue by shared_ptr, so a post after the engine has gone is harmless (it
// is never run). Posted work runs with its failures contained; it must check for itself that
// what it touches still exists by then.
#include <functional>
#include <mutex>
#include <vector>

namespace Lumora {

class MainLoopQueue {
 public:
  using Work = std::function<void()>;

  // Any thread.
  void Post(Work work);
  // Main thread: runs what was posted before the call; work posted meanwhile waits for the next one.
  void RunPosted();
  // Any thread.
  bool Empty() const;

 private:
  mutable std::mutex mutex_;
  std::vector<Work> posted_;
  std::vector<Work> running_;  // main thread only: reused so a frame's delivery allocates nothing
};

}  // namespace Lumora
