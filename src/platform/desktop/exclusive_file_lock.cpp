/*
 * Opens and locks a file in the constructor, waiting while another holder has it, and lets go in
 * the destructor; `fd_` is -1 when no lock was taken.
 */
#include "platform/desktop/exclusive_file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/debugger.h"

namespace Lumora {

ExclusiveFileLock::ExclusiveFileLock(const std::filesystem::path& file) {
  fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  int status = fd_ < 0 ? -1 : 0;
  while (status == 0 && ::flock(fd_, LOCK_EX) != 0) {
    // A signal may interrupt the wait, which then starts again; other errors end it.
    if (errno != EINTR) status = -1;
  }
  if (status == 0) return;
  Debugger::Log("cannot lock " + file.string() + ": " + std::strerror(errno));
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

ExclusiveFileLock::~ExclusiveFileLock() {
  if (fd_ >= 0) ::close(fd_);  // closing the descriptor releases the flock
}

}  // namespace Lumora
