/*
 * Tests countdown texts, the game clock and the day and week arithmetic of the time helpers. The
 * countdown test needs just a number of seconds. The others run in a fixture that fixes the zone
 * at UTC+8 and replaces the clock, so local midnights and time stamps can be written down as
 * constants. Expected stamps come from a separate conversion of local dates, which relies on that
 * same zone.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>

#include "Utility/TimeUtility.h"
#include "platform/core/FrameworkException.h"
#include "support/ScopedTimeZone.h"

using plat::DateTime;
using plat::DateTimeKind;
using plat::TimeSpan;
using Varnel::TimeUtility;

namespace {

// Runs with a fixed zone (UTC+8, no daylight saving) and a clock the test sets.
class TimeUtilityClock : public ::testing::Test {
protected:
    // In a POSIX zone string the sign counts west of Greenwich, so "XST-8" means eight hours ahead
    // of UTC.
    void SetUp() override { m_zone.emplace("XST-8"); }
    void TearDown() override {
        // The clock is global and would otherwise stay frozen for the tests that follow.
        DateTime::SetClockForTests(nullptr);
        m_zone.reset();
    }
    // Sets "now" to a local wall-clock time.
    void SetLocalNow(int y, int mo, int d, int h, int mi, int s) {
        // The clock delivers UTC ticks, so the eight hours of the zone are taken off: 10:00 local
        // is 02:00 UTC.
        std::int64_t utc = DateTime(y, mo, d, h, mi, s).Ticks() - 8 * TimeSpan::TicksPerHour;
        DateTime::SetClockForTests([utc] { return utc; });
    }
    static std::int64_t LocalStamp(int y, int mo, int d, int h, int mi, int s) {
        return DateTime(y, mo, d, h, mi, s, DateTimeKind::Local).ToUnixSeconds();
    }

private:
    std::optional<ScopedTimeZone> m_zone;
};

}  // namespace

TEST(TimeUtility, CountdownTexts) {
    struct Case {
        std::int64_t seconds;
        const char* shortText;
        const char* dhms;
        const char* ms;
        const char* hhmmss;
        const char* mmss;
        const char* hhmm;
    } cases[] = {
        {90061, "1D:1H", "1D : 1H : 1M : 1S", "1M : 1S", "01:01:01", "01:01", "01:01"},
        {3700, "1H:1M", "0D : 1H : 1M : 40S", "1M : 40S", "01:01:40", "01:40", "01:01"},
        {61, "1M:1S", "0D : 0H : 1M : 1S", "1M : 1S", "00:01:01", "01:01", "00:01"},
        {59, "59S", "0D : 0H : 0M : 59S", "59S", "00:00:59", "00:59", "00:00"},
        {0, "0S", "0D : 0H : 0M : 0S", "0S", "00:00:00", "00:00", "00:00"},
        {3 * 86400 + 5 * 3600, "3D:5H", "3D : 5H : 0M : 0S", "0S", "05:00:00", "00:00", "05:00"},
    };
    // The formats differ in what they drop. 90061 is 1 day, 1 hour, 1 minute and 1 second: the
    // short text keeps the two largest units, "1D:1H", while the clock text leaves out the day and
    // shows 01:01:01. 3700 loses its 40 seconds in the short text and its hour in the minute
    // forms.
    for (const auto& c : cases) {
        EXPECT_EQ(TimeUtility::ChangeSecondsToShort(c.seconds), c.shortText) << c.seconds;
        EXPECT_EQ(TimeUtility::ChangeSecondsToDHMS(c.seconds), c.dhms) << c.seconds;
        EXPECT_EQ(TimeUtility::ChangeSecondsToMS(c.seconds), c.ms) << c.seconds;
        EXPECT_EQ(TimeUtility::FormatDownTime(c.seconds), c.hhmmss) << c.seconds;
        EXPECT_EQ(TimeUtility::FormatDownTime2(c.seconds), c.mmss) << c.seconds;
        EXPECT_EQ(TimeUtility::FormatDownTimeHM(c.seconds), c.hhmm) << c.seconds;
    }
}

TEST_F(TimeUtilityClock, GameClockIsLocalNowPlusTheNetworkOffset) {
    SetLocalNow(2024, 3, 5, 10, 0, 0);
    EXPECT_EQ(TimeUtility::GetNetNow(), DateTime(2024, 3, 5, 10, 0, 0));
    EXPECT_EQ(TimeUtility::GetNetNow().Kind(), DateTimeKind::Local);
    // An offset of 90 seconds moves 10:00:00 to 10:01:30.
    TimeUtility::local2NetDeltaTicks = 90 * TimeSpan::TicksPerSecond;
    EXPECT_EQ(TimeUtility::GetNetNow(), DateTime(2024, 3, 5, 10, 1, 30));
    // The offset is static, so it goes back to 0 before the stamps below and for later tests.
    TimeUtility::local2NetDeltaTicks = 0;
    EXPECT_EQ(TimeUtility::GetCurrentTimeStamp(), 1709604000);  // 2024-03-05 02:00 UTC
    EXPECT_EQ(TimeUtility::GetCurrentLocalTimeStamp(), TimeUtility::GetCurrentTimeStamp());
    // A date without a kind is read as local time, so 10:00 here and 02:00 marked as UTC give the
    // same stamp.
    EXPECT_EQ(TimeUtility::ConvertDateTimeToTimestamp(DateTime(2024, 3, 5, 10, 0, 0)), 1709604000);
    EXPECT_EQ(TimeUtility::ConvertDateTimeToTimestamp(DateTime(2024, 3, 5, 2, 0, 0, DateTimeKind::Utc)),
              1709604000);
    EXPECT_EQ(TimeUtility::GetCurrentTimeStampForLocalFirstDate(), LocalStamp(2024, 3, 5, 0, 0, 0));
}

// The two methods use different weeks. The date lookup goes back to Monday, so Sunday the 3rd
// belongs to February 26, while the weekly remainder runs to the end of Saturday, so the same
// Sunday at noon still has 6 days and 12 hours.
TEST_F(TimeUtilityClock, WeekStartsAndEnds) {
    struct Case {
        int day;                // March 2024: the 3rd is a Sunday, the 9th a Saturday
        int mondayDay;          // GetCurrentTimeStampForLocalDate(true)
        std::int64_t weekLeft;  // CalRemainTimeForPeriod(7), seconds, now at 12:00
    } cases[] = {
        {3, -1, 6 * 86400 + 12 * 3600},  // Sunday: the Monday six days earlier (Feb 26); almost 7 days left
        {4, 4, 5 * 86400 + 12 * 3600},   // Monday
        {9, 4, 12 * 3600},               // Saturday: less than a day left
    };
    for (const auto& c : cases) {
        SetLocalNow(2024, 3, c.day, 12, 0, 0);
        std::int64_t monday =
            c.mondayDay > 0 ? LocalStamp(2024, 3, c.mondayDay, 0, 0, 0) : LocalStamp(2024, 2, 26, 0, 0, 0);
        EXPECT_EQ(TimeUtility::GetCurrentTimeStampForLocalDate(true), monday) << c.day;
        EXPECT_EQ(TimeUtility::GetCurrentTimeStampForLocalDate(false), LocalStamp(2024, 3, c.day, 0, 0, 0))
            << c.day;
        EXPECT_EQ(TimeUtility::CalRemainTimeForPeriod(7), TimeSpan::FromSeconds(c.weekLeft)) << c.day;
        // Period 1 runs to the next local midnight, 12 hours from noon.
        EXPECT_EQ(TimeUtility::CalRemainTimeForPeriod(1), TimeSpan::FromSeconds(12 * 3600)) << c.day;
    }
    EXPECT_THROW(TimeUtility::CalRemainTimeForPeriod(3), plat::FrameworkException);
}

TEST_F(TimeUtilityClock, WithinTodayAndRemainingTime) {
    SetLocalNow(2024, 3, 5, 15, 30, 0);
    struct Case {
        std::int64_t stamp;
        bool today;
    } cases[] = {
        {LocalStamp(2024, 3, 4, 23, 59, 0), false},
        {LocalStamp(2024, 3, 5, 0, 0, 0), true},
        {LocalStamp(2024, 3, 5, 23, 59, 59), true},
        {LocalStamp(2024, 3, 6, 0, 0, 0), false},
    };
    // The day includes its first second, 00:00:00, and excludes the next midnight.
    for (const auto& c : cases) EXPECT_EQ(TimeUtility::CheckWithinToday(c.stamp), c.today) << c.stamp;
    // Counts to 23:59:59 and not to midnight, so 15:30:00 leaves 8:29:59 instead of 8:30:00.
    EXPECT_EQ(TimeUtility::GetToNextDayRemainingTime(), TimeSpan(8, 29, 59));
}

TEST_F(TimeUtilityClock, UniqueUtcDates) {
    // 2024-03-05 23:00 UTC and 2024-03-06 01:00 UTC are the same local day but two UTC dates.
    std::vector<std::int64_t> stamps = {1709679600, 1709686800, 1709679700, 1709604000};
    // Three of the four stamps fall on March 5 in UTC and collapse into one date.
    auto dates = TimeUtility::ConvertTimeStampListToUniqueDateList(stamps);
    ASSERT_EQ(dates.size(), 2u);
    EXPECT_EQ(dates[0], DateTime(2024, 3, 5));
    EXPECT_EQ(dates[1], DateTime(2024, 3, 6));
    EXPECT_EQ(dates[0].Kind(), DateTimeKind::Utc);
}
