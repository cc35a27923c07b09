/*
 * Holds an exclusive flock on a file in the data dir for as long as the object owning its
 * descriptor lives. TryAcquire opens the file and takes the lock without waiting, moves hand the
 * descriptor on, and the destructor closes it. A descriptor of -1 marks an object that holds
 * nothing.
 */
#include "platform/desktop/data_dir_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace Lumora {

std::optional<DataDirLock> DataDirLock::TryAcquire(const std::filesystem::path& dataDir, std::string& error) {
  const std::filesystem::path file = dataDir / kFileName;
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot open lock file " + file.string() + ": " + std::strerror(errno);
    return std::nullopt;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, since close may overwrite errno.
    const int reason = errno;
    ::close(fd);
    error = reason == EWOULDBLOCK
                ? "Lumora is already running with the data dir " + dataDir.string() + "; close it first"
                : "cannot lock " + file.string() + ": " + std::strerror(reason);
    return std::nullopt;
  }
  return DataDirLock(fd);
}

bool DataDirLock::IsOn(const std::filesystem::path& dataDir) const {
  struct stat held {
  }, there{};
  // Device and inode identify the file itself: one made again under the same name differs from the
  // one still open here.
  return fd_ >= 0 && ::fstat(fd_, &held) == 0 && ::stat((dataDir / kFileName).c_str(), &there) == 0 &&
         held.st_dev == there.st_dev && held.st_ino == there.st_ino;
}

DataDirLock::DataDirLock(DataDirLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

DataDirLock& DataDirLock::operator=(DataDirLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

DataDirLock::~DataDirLock() {
  if (fd_ >= 0) ::close(fd_);  // closing the descriptor releases the flock
}

}  // namespace Lumora
