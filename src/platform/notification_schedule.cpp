/*
 * Keeps pending notifications as a JSON array on disk. Load reads the file into a vector and Store
 * writes a whole vector back, replacing what was there. Neither holds entries between calls, so
 * changing one means loading the list, editing it and storing all of it.
 */
#include "platform/notification_schedule.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/debugger.h"

namespace Lumora {

std::vector<ScheduledNotification> NotificationSchedule::Load() const {
  std::vector<ScheduledNotification> entries;
  std::ifstream in(path_);
  if (!in) return entries;
  // With exceptions turned off, a syntax error gives a discarded value, which is not an array and
  // so takes the same branch as valid JSON of another shape.
  const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
  if (!json.is_array()) {
    Debugger::Log("Notifications: " + path_.string() + " is unreadable; starting an empty schedule");
    return entries;
  }
  for (const nlohmann::json& item : json) {
    if (!item.is_object()) continue;
    ScheduledNotification entry;
    entry.id = item.value("id", "");
    entry.title = item.value("title", "");
    entry.text = item.value("text", "");
    entry.due = item.value("due", 0.0);
    entry.unit = item.value("unit", "");
    if (!entry.id.empty()) entries.push_back(std::move(entry));
  }
  return entries;
}

bool NotificationSchedule::Store(const std::vector<ScheduledNotification>& entries) const {
  nlohmann::json json = nlohmann::json::array();
  for (const ScheduledNotification& e : entries)
    json.push_back({{"id", e.id}, {"title", e.title}, {"text", e.text}, {"due", e.due}, {"unit", e.unit}});
  std::error_code ec;
  std::filesystem::create_directories(path_.parent_path(), ec);
  // Beside the target, so the rename stays within one file system.
  const std::filesystem::path temporary = path_.string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::trunc);
    out << json.dump(2) << '\n';
    // Flushing first lets the check below see a failed write before the old file is replaced.
    out.flush();
    if (!out) {
      Debugger::Log("Notifications: could not write " + temporary.string());
      return false;
    }
  }
  std::filesystem::rename(temporary, path_, ec);
  if (ec) {
    Debugger::Log("Notifications: could not replace " + path_.string() + ": " + ec.message());
    std::filesystem::remove(temporary, ec);
    return false;
  }
  return true;
}

}  // namespace Lumora
