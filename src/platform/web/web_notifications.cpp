/*
 * Keeps the notices as one text entry in the site's storage and hands those that have come due to
 * the page. No copy of the schedule lives in memory: Send and DeliverDue each read it through
 * List, change it and write it back whole through Store. Both then point the page's wake-up at the
 * earliest notice left, and that wake-up leads back into DeliverDue.
 */
#include "platform/web/web_notifications.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "engine/debugger.h"

namespace Lumora {

WebNotifications::WebNotifications(StringStorage& storage, NoticePage& page, std::function<double()> utcNow)
    : storage_(storage), page_(page), utcNow_(std::move(utcNow)) {}

double WebNotifications::Now() const {
  if (utcNow_) return utcNow_();
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::vector<ScheduledNotification> WebNotifications::List() const {
  const std::map<std::string, std::string> stored = storage_.LoadAll(STORAGE_KEY);
  const auto it = stored.find(STORAGE_KEY);
  if (it == stored.end()) return {};
  std::optional<std::vector<ScheduledNotification>> entries = ParseSchedule(it->second);
  if (!entries) {
    Debugger::Log("Notifications: the stored schedule is unreadable; starting an empty one");
    return {};
  }
  // The move takes the vector out of the optional; returning *entries plainly would copy it.
  return std::move(*entries);
}

// An empty schedule removes the entry instead of writing an empty list; List reads a missing entry
// as empty.
bool WebNotifications::Store(const std::vector<ScheduledNotification>& entries) {
  // One storage entry, replaced whole: the old schedule or the new one, never half.
  const bool stored = entries.empty() ? storage_.Remove(STORAGE_KEY) : storage_.Set(STORAGE_KEY, ScheduleText(entries));
  if (!stored) Debugger::Log("Notifications: the browser's storage refused the schedule");
  return stored;
}

void WebNotifications::WakeAtNext(const std::vector<ScheduledNotification>& entries) {
  const auto next =
      std::min_element(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.due < b.due; });
  page_.WakeAt(next == entries.end() ? std::nullopt : std::optional<double>(next->due));
}

void WebNotifications::Send(const LocalNotification& notification, double delaySeconds) {
  // NaN, infinity and negative delays become 0, so the notice is due at once and `due` stays a
  // finite time.
  if (!std::isfinite(delaySeconds) || delaySeconds < 0) delaySeconds = 0;
  // Unique within a run (the counter) and across runs (the time); one tab runs the game.
  char id[40];
  // With Now() at 2.5, the first notice of a run gets "9c4-1": 2500 milliseconds in hex, then the
  // counter.
  std::snprintf(id, sizeof id, "%llx-%x", static_cast<unsigned long long>(Now() * 1000), ++sent_);
  std::vector<ScheduledNotification> entries = List();
  entries.push_back(
      {.id = id, .title = notification.title, .text = notification.text, .due = Now() + delaySeconds, .unit = {}});
  const bool kept = Store(entries);
  if (!kept) Debugger::Log("Notifications: \"" + notification.title + "\" was not kept");
  page_.Wanted();
  // After a refused write the wake-up follows what storage still holds, since DeliverDue reads
  // from there and would not find the new notice.
  WakeAtNext(kept ? entries : List());
}

void WebNotifications::CancelAll() {
  Store({});
  page_.WakeAt(std::nullopt);
}

int WebNotifications::DeliverDue() {
  std::vector<ScheduledNotification> kept = List();
  // TakeDue moves the due notices out of `kept`, which leaves in it just what must be stored
  // again.
  const std::vector<ScheduledNotification> due = TakeDue(kept, Now());
  if (!due.empty()) {
    // Off the schedule first: a tab closed while showing must not show them again.
    Store(kept);
    const bool permitted = page_.Permitted();
    for (const ScheduledNotification& notice : due) {
      if (permitted) page_.Show(notice);
      else Debugger::Log("Notifications: \"" + notice.title + "\" came due; notifications are not permitted");
    }
  }
  WakeAtNext(kept);
  return static_cast<int>(due.size());
}

}  // namespace Lumora
