// Absences are counted in real elapsed time, as the notices that announce them are: a trip
// across time zones or a clock change pays what the real hours earned, a clock moved about
// never pays the same absence twice, and a letter notice reveals the letter it named.
#include <gtest/gtest.h>

#include <vector>

#include "rewards/notification_fixture.h"
#include "storage/pref_access.h"
#include "storage/prefs.h"

namespace Lumora::RewardsTest {
namespace {

constexpr double kHour = 3600;
constexpr double kLeftAt = 1'790'000'000;  // Unix seconds, a weekday in 2026

class AbsenceRealTimeTest : public NotificationFixture {
 protected:
  // The device's clock at a real instant as seen in a time zone `offsetHours` east of UTC.
  void At(double unixSeconds, double offsetHours) {
    clock.utcOffset = offsetHours * kHour;
    clock.now = unixSeconds + clock.utcOffset;
  }
  // A run that leaves at once: the next return pays for the absence from here.
  void PlayAndLeave() {
    StartRun();
    controller->OutGame();
    EndRun();
  }
  int ReturnAndCount() {
    const int before = CurrencyController::GetBalance();
    StartRun();
    StepUntilLanded();
    const int paid = CurrencyController::GetBalance() - before;
    EndRun();
    return paid;
  }
};

struct Trip {
  const char* name;
  double leftOffsetHours;
  double backOffsetHours;
  double realHours;
  bool paysTheFirstGift;  // the 96-hour step
};

class AbsenceTripTest : public AbsenceRealTimeTest, public ::testing::WithParamInterface<Trip> {};

TEST_P(AbsenceTripTest, TheGiftFollowsTheRealHoursNotTheLocalClock) {
  const Trip& trip = GetParam();
  At(kLeftAt, trip.leftOffsetHours);
  PlayAndLeave();
  const int gift = ReadPref(PrefCatalog::Noti3Ruby);
  ASSERT_GT(gift, 0);
  At(kLeftAt + trip.realHours * kHour, trip.backOffsetHours);
  EXPECT_EQ(ReturnAndCount(), trip.paysTheFirstGift ? gift : 0);
}

INSTANTIATE_TEST_SUITE_P(Trips, AbsenceTripTest,
                         ::testing::Values(
                             // Honolulu to Jakarta: the local clock jumps 17 hours ahead.
                             Trip{"WestToEastBefore96RealHours", -10, 7, 79.5, false},
                             // Jakarta to Honolulu: the local clock falls 17 hours back.
                             Trip{"EastToWestAfter96RealHours", 7, -10, 100, true},
                             // Berlin across the autumn clock change: local time shows an hour less than passed.
                             Trip{"AcrossTheClockChangeAfter96RealHours", 2, 1, 96.5, true},
                             Trip{"AtHomeJustShortOf96Hours", 1, 1, 95.9, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(AbsenceRealTimeTest, AClockMovedBackAndForwardPaysTheSameAbsenceOnce) {
  At(kLeftAt, 0);
  PlayAndLeave();
  const int gift = ReadPref(PrefCatalog::Noti3Ruby);
  At(kLeftAt + 100 * kHour, 0);
  int paid = ReturnAndCount();
  EXPECT_EQ(paid, gift);
  for (int trip = 0; trip < 3; ++trip) {
    At(kLeftAt + trip * kHour, 0);  // set back to before the absence
    paid += ReturnAndCount();
    PlayAndLeave();
    At(kLeftAt + 100 * kHour + trip * kHour, 0);  // and forward again
    paid += ReturnAndCount();
  }
  EXPECT_EQ(paid, gift);
}

TEST_F(AbsenceRealTimeTest, TheStampIsUnixTime) {
  At(kLeftAt, 7);
  PlayAndLeave();
  EXPECT_EQ(ReadPref(PrefCatalog::ActionTime, PrefCatalog::ActionTime.Key("out_game")), kLeftAt);
}

// Hidden cells A and T in the second row (CAT): the 72-hour notice names A, the 48-hour one T.
TEST_F(AbsenceRealTimeTest, EachLetterNoticeRevealsTheLetterItNamed) {
  UseFrontierLevel("tact", "cat|act|tact");  // on the board: ACT, CAT, TACT
  Prefs::SetLevelProgress({"111", "100", "0000"});
  At(kLeftAt, 0);
  PlayAndLeave();
  ASSERT_GE(notifier.sent.size(), 2u);
  ASSERT_EQ(notifier.sent[1].delaySeconds, 48 * kHour);
  EXPECT_EQ(notifier.sent[1].notification.text, "We unlocked a letter T for you. Open the game and continue :)");
  At(kLeftAt + 49 * kHour, 0);
  ReturnAndCount();
  EXPECT_EQ(Prefs::GetLevelProgress(), (std::vector<std::string>{"111", "101", "0000"}));
}

}  // namespace
}  // namespace Lumora::RewardsTest
