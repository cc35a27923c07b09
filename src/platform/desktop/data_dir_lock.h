#pragma once
// An exclusive lock on a data dir (flock on lumora.lock), so that a second game or a
// prefs tool never writes the same saved data at the same time as a running game.
#include <filesystem>
#include <optional>
#include <string>

namespace Lumora {

class DataDirLock {
 public:
  static constexpr const char* kFileName = "lumora.lock";

  // Takes the lock; on failure returns nullopt and sets error to a one-line message.
  static std::optional<DataDirLock> TryAcquire(const std::filesystem::path& dataDir, std::string& error);

  // True while the lock file in the data dir is the one this lock holds (false once the folder
  // or the file was removed, even if another was made in its place).
  bool IsOn(const std::filesystem::path& dataDir) const;

  DataDirLock(DataDirLock&& other) noexcept;
  DataDirLock& operator=(DataDirLock&& other) noexcept;
  DataDirLock(const DataDirLock&) = delete;
  DataDirLock& operator=(const DataDirLock&) = delete;
  ~DataDirLock();

 private:
  explicit DataDirLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

}  // namespace Lumora
