#pragma once
// The notifications asked for and not shown yet, kept in the data dir (notifications.json,
// replaced whole on every change so a crash leaves the old file or the new one, never half).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Lumora {

struct ScheduledNotification {
  std::string id;
  std::string title;
  std::string text;
  double due = 0;    // Unix seconds (UTC)
  std::string unit;  // the user timer that shows it; empty when only the schedule does
};

class NotificationSchedule {
 public:
  static constexpr char FILE_NAME[] = "notifications.json";
  explicit NotificationSchedule(std::filesystem::path dataDir) : path_(std::move(dataDir) / FILE_NAME) {}

  // What the file holds; an unreadable file reads as empty (and is said in the log).
  std::vector<ScheduledNotification> Load() const;
  // False (with a log line) when it could not be written.
  bool Store(const std::vector<ScheduledNotification>& entries) const;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace Lumora
