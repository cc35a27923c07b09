#pragma once
// An exclusive lock on a file (flock), held for the lock's scope and waited for when another
// process holds it: what keeps the read-change-write of a file shared by processes (the
// notification schedule, with every `lumora notify` run and the game) from interleaving.
#include <filesystem>

namespace Lumora {

class ExclusiveFileLock {
 public:
  // Creates the file when missing. A lock that cannot be taken (a read-only folder) is
  // logged and the scope goes on without it: the caller's own write fails there anyway.
  explicit ExclusiveFileLock(const std::filesystem::path& file);
  ~ExclusiveFileLock();
  ExclusiveFileLock(const ExclusiveFileLock&) = delete;
  ExclusiveFileLock& operator=(const ExclusiveFileLock&) = delete;

  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace Lumora
