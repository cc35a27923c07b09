#pragma once
// The notifications asked for and not shown yet, and their one stored form (a JSON array of
// {id, title, text, due, unit}). The desktop keeps it in the data dir (notifications.json,
// replaced whole on every change so a crash leaves the old file or the new one, never half);
// the browser keeps the same text in the site's storage.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Lumora {

struct ScheduledNotification {
  std::string id;
  std::string title;
  std::string text;
  double due = 0;    // Unix seconds (UTC)
  std::string unit;  // the user timer that shows it; empty when only the schedule does
};

// The stored form of a schedule, and back: nullopt when the text is not a schedule (entries
// without an id are skipped).
std::string ScheduleText(const std::vector<ScheduledNotification>& entries);
std::optional<std::vector<ScheduledNotification>> ParseSchedule(std::string_view text);

// Moves the entries whose time has come out of `entries` (in their order) and returns them.
// An entry with a timer of its own is left to it unless `timerGrace` seconds have passed
// beyond its time as well (the timer was lost).
std::vector<ScheduledNotification> TakeDue(std::vector<ScheduledNotification>& entries, double now,
                                           double timerGrace = 0);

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
