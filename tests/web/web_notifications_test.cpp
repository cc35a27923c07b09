// The browser's notifications over a string storage and a fake page: the schedule kept in
// storage in the desktop's form, what came due while the tab was closed delivered at the next
// visit, shown only where permitted, and the page's timer set to the next notice.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/debugger.h"
#include "platform/web/web_notifications.h"
#include "web/fake_string_storage.h"

namespace Lumora {
namespace {

// Stands in for the browser page: permission is a switch, and what the notifications ask of the
// page is recorded in call order.
struct FakePage final : NoticePage {
  bool permitted = true;
  std::vector<ScheduledNotification> shown;
  int wanted = 0;
  // One entry for each WakeAt call; nullopt means the timer is to be off.
  std::vector<std::optional<double>> wakes;

  bool Permitted() const override { return permitted; }
  void Show(const ScheduledNotification& notice) override { shown.push_back(notice); }
  void Wanted() override { ++wanted; }
  void WakeAt(std::optional<double> unixSeconds) override { wakes.push_back(unixSeconds); }
};

class WebNotificationsTest : public ::testing::Test {
 protected:
  // Each call makes a new object over the same storage and page, which is how a test plays a later
  // visit. The clock reads now at the time of the call, so moving now also moves time for objects
  // already open.
  WebNotifications Open() {
    return WebNotifications(storage, page, [this] { return now; });
  }
  std::vector<std::string> Titles(const std::vector<ScheduledNotification>& entries) const {
    std::vector<std::string> titles;
    for (const auto& e : entries) titles.push_back(e.title);
    return titles;
  }
  // Reads the stored text itself, not List, to check what would survive the tab. A missing key and
  // an unreadable schedule both give an empty list, so a test that cares about the key must look
  // for it in entries.
  std::vector<ScheduledNotification> Stored() const {
    const auto it = storage.entries.find(WebNotifications::STORAGE_KEY);
    if (it == storage.entries.end()) return {};
    return ParseSchedule(it->second).value_or(std::vector<ScheduledNotification>{});
  }

  FakeStorage storage;
  FakePage page;
  double now = 1'800'000'000;
};

TEST_F(WebNotificationsTest, ANoticeIsKeptInStorageInTheDesktopsFormAndTheTimerSetToTheFirst) {
  WebNotifications notifications = Open();
  notifications.Send({.title = "Ruby gift", .text = "You got 5 free rubies \"quoted\" <b>"}, 96 * 3600.0);
  notifications.Send({.title = "Unlock letter", .text = "We unlocked a letter E"}, 48 * 3600.0);
  const std::vector<ScheduledNotification> stored = Stored();
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[0].text, "You got 5 free rubies \"quoted\" <b>");
  // The schedule keeps the order of sending, not of due times: the 96-hour notice stays ahead of
  // the 48-hour one.
  EXPECT_EQ(stored[0].due, now + 96 * 3600.0);
  EXPECT_EQ(stored[1].due, now + 48 * 3600.0);
  EXPECT_TRUE(stored[0].unit.empty());  // no timer outside the page: the schedule holds it
  EXPECT_NE(stored[0].id, stored[1].id);
  EXPECT_EQ(Titles(notifications.List()), Titles(stored));
  EXPECT_EQ(page.wanted, 2);
  ASSERT_EQ(page.wakes.size(), 2u);
  EXPECT_EQ(page.wakes.back(), now + 48 * 3600.0);  // the earlier one, though sent second
  EXPECT_TRUE(page.shown.empty());
}

TEST_F(WebNotificationsTest, WhatCameDueWhileTheTabWasClosedIsShownOnceAtTheNextVisit) {
  {
    // The block ends this object's life, so the next visit has only the storage to go by.
    WebNotifications leaving = Open();
    leaving.Send({.title = "Unlock letter"}, 48 * 3600.0);
    leaving.Send({.title = "Ruby gift"}, 96 * 3600.0);
    leaving.Send({.title = "Ruby gift, later"}, 168 * 3600.0);
  }
  // At 100 hours the 48- and 96-hour notices are due and the 168-hour one is not.
  now += 100 * 3600.0;
  page.wakes.clear();
  WebNotifications visit = Open();
  EXPECT_EQ(visit.DeliverDue(), 2);
  EXPECT_EQ(Titles(page.shown), (std::vector<std::string>{"Unlock letter", "Ruby gift"}));
  EXPECT_EQ(Titles(Stored()), std::vector<std::string>{"Ruby gift, later"});
  ASSERT_FALSE(page.wakes.empty());
  // Due times are absolute, so the 100 hours are taken off again to get back to the moment of
  // sending; the timer is then 68 hours ahead.
  EXPECT_EQ(page.wakes.back(), now - 100 * 3600.0 + 168 * 3600.0);
  // Taken off as they were shown: the page's timer waking again shows nothing twice.
  EXPECT_EQ(Open().DeliverDue(), 0);
  EXPECT_EQ(page.shown.size(), 2u);
}

TEST_F(WebNotificationsTest, WithoutPermissionADueNoticeLeavesTheScheduleUnseen) {
  page.permitted = false;
  std::vector<std::string> log;
  Debugger::SetCapture([&log](const std::string& line) { log.push_back(line); });
  WebNotifications notifications = Open();
  notifications.Send({.title = "Ruby gift"}, 10);
  notifications.Send({.title = "Spinner Unlocked"}, 3600);
  EXPECT_EQ(Titles(Stored()).size(), 2u);  // kept all the same, for the next visit
  // One second past the first notice's 10, far short of the other's 3600.
  now += 11;
  // The count is of notices taken off the schedule, shown or not.
  EXPECT_EQ(notifications.DeliverDue(), 1);
  // The capture holds a reference to the local log, so it is taken off before the test ends.
  Debugger::SetCapture({});
  EXPECT_TRUE(page.shown.empty());
  EXPECT_EQ(Titles(Stored()), std::vector<std::string>{"Spinner Unlocked"});
  // A single line: neither sending without permission nor the notice still waiting adds one.
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("not permitted"), std::string::npos);
}

TEST_F(WebNotificationsTest, CancelAllEmptiesTheScheduleAndStopsTheTimer) {
  WebNotifications notifications = Open();
  notifications.Send({.title = "Ruby gift"}, 60);
  notifications.CancelAll();
  // The key itself is removed, not left holding an empty list.
  EXPECT_EQ(storage.entries.count(WebNotifications::STORAGE_KEY), 0u);
  EXPECT_TRUE(notifications.List().empty());
  EXPECT_EQ(page.wakes.back(), std::nullopt);
  // Past the cancelled notice's 60 seconds, so it would be delivered now if any trace of it
  // remained.
  now += 120;
  EXPECT_EQ(notifications.DeliverDue(), 0);
  EXPECT_TRUE(page.shown.empty());
}

// Negative, NaN and infinite delays are all stored with now as the due time, so no such value gets
// into the schedule.
TEST_F(WebNotificationsTest, ADelayThatIsNoTimeIsDueNow) {
  WebNotifications notifications = Open();
  for (const double delay : {-5.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
    notifications.Send({.title = "now"}, delay);
  for (const ScheduledNotification& entry : Stored()) EXPECT_EQ(entry.due, now);
  // The clock has not moved since sending, so a notice due exactly now already counts as due.
  EXPECT_EQ(notifications.DeliverDue(), 3);
}

TEST_F(WebNotificationsTest, ADamagedScheduleReadsEmptyAndIsReplacedWhole) {
  // Text cut short, an object where a list belongs, and a list whose entries have the wrong types.
  for (const char* damaged : {"[{\"id\": \"x\", tru", "{\"id\": \"x\"}", "[{\"id\": 7, \"title\": []}, 3]"}) {
    storage.entries[WebNotifications::STORAGE_KEY] = damaged;
    WebNotifications notifications = Open();
    EXPECT_TRUE(notifications.List().empty()) << damaged;
    EXPECT_EQ(notifications.DeliverDue(), 0) << damaged;
    // Sending must work over the damaged text: the stored schedule afterwards holds the new notice
    // alone.
    notifications.Send({.title = "Ruby gift"}, 60);
    EXPECT_EQ(Titles(Stored()), std::vector<std::string>{"Ruby gift"}) << damaged;
  }
}

TEST_F(WebNotificationsTest, AScheduleStorageRefusesIsSaidAndTheTimerKeepsToWhatIsKept) {
  WebNotifications notifications = Open();
  notifications.Send({.title = "kept"}, 600);
  storage.writesLeft = 0;
  std::vector<std::string> log;
  Debugger::SetCapture([&log](const std::string& line) { log.push_back(line); });
  notifications.Send({.title = "lost"}, 60);
  Debugger::SetCapture({});
  EXPECT_EQ(Titles(notifications.List()), std::vector<std::string>{"kept"});
  // The refused notice would have been due at 60 seconds. The timer stays at 600, the first notice
  // that storage really holds.
  EXPECT_EQ(page.wakes.back(), now + 600);
  bool said = false;
  for (const std::string& line : log) said = said || line.find("\"lost\" was not kept") != std::string::npos;
  EXPECT_TRUE(said);
}

}  // namespace
}  // namespace Lumora
