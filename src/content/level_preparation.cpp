#include "content/level_preparation.h"

#include <sys/stat.h>

#include <condition_variable>
#include <mutex>
#include <utility>

#include "config/settings.h"
#include "engine/serial_worker.h"

namespace Lumora::Utils {
namespace {

// What a file looked like before it was read: looked at again when the read is taken, so
// that a file edited in between is not served from the old read. One stat, so that the
// frame taking the read pays next to nothing for the check.
struct FileStamp {
  bool exists = false;
  off_t size = 0;
  timespec written{};
  friend bool operator==(const FileStamp& a, const FileStamp& b) {
    return a.exists == b.exists && a.size == b.size && a.written.tv_sec == b.written.tv_sec &&
           a.written.tv_nsec == b.written.tv_nsec;
  }
};

FileStamp StampOf(const std::filesystem::path& file) {
  struct stat info {};
  if (stat(file.c_str(), &info) != 0) return {};
  return {true, info.st_size, info.st_mtim};
}

// One worker for the life of the process (a thread started per level would cost the frame
// that starts it more than the read it saves), reading one file at a time; a read asked for
// and then superseded before it starts is skipped.
class Reader {
 public:
  void Prepare(const std::filesystem::path& file) {
    unsigned generation = 0;
    {
      std::lock_guard lock(mutex_);
      if (file_ == file && (wanted_ || done_)) return;
      file_ = file;
      wanted_ = true;
      done_ = false;
      generation = ++generation_;
    }
    worker_.Post([this, file, generation] { Read(file, generation); });
  }

  std::optional<LevelReadResult> Take(const std::filesystem::path& file) {
    std::unique_lock lock(mutex_);
    if (file_ != file || !(wanted_ || done_)) return std::nullopt;
    finished_.wait(lock, [&] { return done_; });
    done_ = false;
    file_.clear();
    FileStamp stamp = stamp_;
    LevelReadResult result = std::move(result_);
    lock.unlock();
    if (StampOf(file) != stamp) return std::nullopt;
    return result;
  }

  void Wait() {
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [&] { return !wanted_; });
  }

 private:
  bool Current(unsigned generation) {
    std::lock_guard lock(mutex_);
    return generation == generation_;
  }

  void Read(const std::filesystem::path& file, unsigned generation) {
    if (!Current(generation)) return;  // asked for another file meanwhile
    FileStamp stamp = StampOf(file);
    LevelReadResult result = ReadCheckedLevelFile(file);
    std::lock_guard lock(mutex_);
    if (generation != generation_) return;
    stamp_ = stamp;
    result_ = std::move(result);
    wanted_ = false;
    done_ = true;
    finished_.notify_all();
  }

  std::mutex mutex_;
  std::condition_variable finished_;
  std::filesystem::path file_;
  bool wanted_ = false, done_ = false;
  unsigned generation_ = 0;
  FileStamp stamp_;
  LevelReadResult result_;
  SerialWorker worker_;  // last: it goes first, finishing a read before the state above goes
};

Reader& TheReader() {
  static Reader reader;
  return reader;
}

}  // namespace

void PrepareLevel(const LevelPosition& level) {
  PrepareLevelFile(LevelFilePath(LevelsDir(Settings::Current().contentDir), level.world, level.subWorld, level.level));
}

void PrepareLevelFile(const std::filesystem::path& file) { TheReader().Prepare(file); }

std::optional<LevelReadResult> TakePreparedLevelFile(const std::filesystem::path& file) {
  return TheReader().Take(file);
}

void WaitForPreparedLevel() { TheReader().Wait(); }

}  // namespace Lumora::Utils
