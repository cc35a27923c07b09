/*
 * Converts pending notifications to JSON text and back, picks out those that are due, and keeps
 * the text in a file. ScheduleText and ParseSchedule work on strings alone, and Store and Load
 * wrap them with file access, so both directions share one format. TakeDue changes only the vector
 * it is given; the file follows when the caller stores what is left.
 */
#include "platform/portable/notification_schedule.h"

#include <unistd.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/debugger.h"

namespace Lumora {
namespace {

// A field of another type than its own reads as missing: a damaged entry, not a failure.
std::string TextField(const nlohmann::json& item, const char* name) {
  const auto it = item.find(name);
  return it != item.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Likewise a time beyond doubles: damage, not "never".
double TimeField(const nlohmann::json& item, const char* name) {
  const auto it = item.find(name);
  const double value = it != item.end() && it->is_number() ? it->get<double>() : 0.0;
  // Zero lies in the past for a present-day clock, so TakeDue soon hands out an entry with a
  // damaged time instead of holding it.
  return std::isfinite(value) ? value : 0.0;
}

}  // namespace

// An empty list gives "[]", which ParseSchedule reads back as an empty schedule and not as
// nullopt.
std::string ScheduleText(const std::vector<ScheduledNotification>& entries) {
  nlohmann::json json = nlohmann::json::array();
  for (const ScheduledNotification& e : entries)
    json.push_back({{"id", e.id}, {"title", e.title}, {"text", e.text}, {"due", e.due}, {"unit", e.unit}});
  // Bytes that are not UTF-8 are written as U+FFFD rather than refused: a notice is never lost
  // for one odd character.
  return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

std::optional<std::vector<ScheduledNotification>> ParseSchedule(std::string_view text) {
  const nlohmann::json json = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (!json.is_array()) return std::nullopt;
  std::vector<ScheduledNotification> entries;
  for (const nlohmann::json& item : json) {
    if (!item.is_object()) continue;
    ScheduledNotification entry{.id = TextField(item, "id"),
                                .title = TextField(item, "title"),
                                .text = TextField(item, "text"),
                                .due = TimeField(item, "due"),
                                .unit = TextField(item, "unit")};
    if (!entry.id.empty()) entries.push_back(std::move(entry));
  }
  return entries;
}

std::vector<ScheduledNotification> TakeDue(std::vector<ScheduledNotification>& entries, double now, double timerGrace) {
  std::vector<ScheduledNotification> due, kept;
  for (ScheduledNotification& entry : entries) {
    // With now at 1000 and a grace of 60, an entry due at 990 is taken if it has no unit but kept
    // if it has one, since 1050 is still ahead. Due at 940, it is taken either way.
    const double late = entry.unit.empty() ? 0 : timerGrace;
    (entry.due + late <= now ? due : kept).push_back(std::move(entry));
  }
  // The loop has moved from each element, so the caller's vector must be replaced before it is
  // used again.
  entries = std::move(kept);
  return due;
}

std::vector<ScheduledNotification> NotificationSchedule::Load() const {
  // A file that cannot be opened, as before the first Store, counts as empty and is not logged.
  std::ifstream in(path_);
  if (!in) return {};
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::optional<std::vector<ScheduledNotification>> entries = ParseSchedule(text);
  if (!entries) {
    Debugger::Log("Notifications: " + path_.string() + " is unreadable; starting an empty schedule");
    return {};
  }
  return std::move(*entries);
}

bool NotificationSchedule::Store(const std::vector<ScheduledNotification>& entries) const {
  // A failure to create the directory is not checked here; it shows when the temporary cannot be
  // opened.
  std::error_code ec;
  std::filesystem::create_directories(path_.parent_path(), ec);
  // A temporary of this process's own: two processes writing at once never share one.
  const std::filesystem::path temporary = path_.string() + ".tmp." + std::to_string(getpid());
  {
    std::ofstream out(temporary, std::ios::trunc);
    out << ScheduleText(entries);
    out.flush();
    if (!out) {
      Debugger::Log("Notifications: could not write " + temporary.string());
      return false;
    }
  }
  std::filesystem::rename(temporary, path_, ec);
  if (ec) {
    Debugger::Log("Notifications: could not replace " + path_.string() + ": " + ec.message());
    // The error in ec has been logged by now, so the clean-up may overwrite it.
    std::filesystem::remove(temporary, ec);
    return false;
  }
  return true;
}

}  // namespace Lumora
