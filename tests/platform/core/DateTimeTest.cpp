/*
 * Checks calendar arithmetic, time zone conversion, parsing and formatting of DateTime and
 * TimeSpan against fixed expected values. Tables of cases drive the larger tests, and the streamed
 * text or format names the failing row. The process time zone and the injected clock are shared by
 * the whole process, so tests that depend on local time hold a ZoneScope for their duration.
 * Equality between DateTime values compares ticks and ignores the kind, so the kind is checked
 * separately where it matters.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/core/FrameworkException.h"
#include "platform/core/Log.h"
#include "support/ScopedTimeZone.h"

using plat::DateTime;
using plat::DateTimeKind;
using plat::DayOfWeek;
using plat::TimeSpan;

namespace {

// Sets the process time zone for one test and restores it after.
class ZoneScope {
public:
    explicit ZoneScope(const char* tz) : m_zone(tz) {}
    // The body runs before m_zone is destroyed, so the system clock is back before the zone is
    // restored. Doing it here also covers a test that leaves early through a failed ASSERT.
    ~ZoneScope() { DateTime::SetClockForTests(nullptr); }

private:
    ScopedTimeZone m_zone;
};

}  // namespace

// Each row is built from its fields, compared by ticks and then taken apart again, so both
// directions of the conversion are covered. A tick is 100 ns, which puts the last whole second of
// year 9999 at 9999999 ticks below MaxTicks. The leap day shows in the day of the year: 5 March
// 2024 is 31 + 29 + 5 = 65.
TEST(DateTime, CalendarFieldsAndTicks) {
    struct Case {
        int y, m, d, h, mi, s;
        std::int64_t ticks;
        DayOfWeek dow;
        int dayOfYear;
    } cases[] = {
        {1, 1, 1, 0, 0, 0, 0, DayOfWeek::Monday, 1},
        {1970, 1, 1, 0, 0, 0, DateTime::UnixEpochTicks, DayOfWeek::Thursday, 1},
        {2000, 2, 29, 12, 30, 15, 630874242150000000LL, DayOfWeek::Tuesday, 60},
        {2024, 3, 5, 10, 0, 0, 638452296000000000LL, DayOfWeek::Tuesday, 65},
        {2024, 12, 31, 23, 59, 59, 638712863990000000LL, DayOfWeek::Tuesday, 366},
        {9999, 12, 31, 23, 59, 59, DateTime::MaxTicks - 9999999, DayOfWeek::Friday, 365},
    };
    for (const auto& c : cases) {
        DateTime t(c.y, c.m, c.d, c.h, c.mi, c.s);
        EXPECT_EQ(t.Ticks(), c.ticks) << c.y;
        EXPECT_EQ(t.Year(), c.y);
        EXPECT_EQ(t.Month(), c.m);
        EXPECT_EQ(t.Day(), c.d);
        EXPECT_EQ(t.Hour(), c.h);
        EXPECT_EQ(t.Minute(), c.mi);
        EXPECT_EQ(t.Second(), c.s);
        EXPECT_EQ(t.DayOfWeek(), c.dow) << c.y;
        EXPECT_EQ(t.DayOfYear(), c.dayOfYear) << c.y;
        EXPECT_EQ(t.Date(), DateTime(c.y, c.m, c.d));
    }
    // Fields out of range throw instead of carrying into the next unit: 2023 has no 29 February,
    // and hour 24 does not become midnight of the next day.
    EXPECT_THROW(DateTime(2023, 2, 29), plat::FrameworkException);
    EXPECT_THROW(DateTime(2023, 13, 1), plat::FrameworkException);
    EXPECT_THROW(DateTime(2023, 1, 1, 24, 0, 0), plat::FrameworkException);
    // A century year is a leap year only if 400 divides it, so 1900 has 28 days in February and
    // 2000 has 29.
    EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2000, 2), 29);
}

TEST(DateTime, ArithmeticClampsAndCompares) {
    DateTime t(2024, 1, 31, 23, 0, 0);
    EXPECT_EQ(t.AddDays(1), DateTime(2024, 2, 1, 23, 0, 0));
    // Fractions of a unit count: 23:00 plus 1.5 hours passes midnight and the end of the month,
    // giving 00:30 on 1 February.
    EXPECT_EQ(t.AddHours(1.5), DateTime(2024, 2, 1, 0, 30, 0));
    EXPECT_EQ(t.AddSeconds(-3600), DateTime(2024, 1, 31, 22, 0, 0));
    EXPECT_EQ(t.AddDays(0.5).Ticks() - t.Ticks(), 12 * TimeSpan::TicksPerHour);
    EXPECT_EQ(DateTime(2024, 3, 1) - DateTime(2024, 2, 1), TimeSpan::FromDays(29));
    // Results beyond either end stop at that end and do not throw, so callers may add to the
    // extreme values freely.
    EXPECT_EQ(DateTime::MinValue().AddDays(-1), DateTime::MinValue());
    EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
    // The plain sum of these two tick counts does not fit in 64 bits, so the limit has to be
    // applied without first computing it.
    EXPECT_EQ(DateTime::MaxValue().AddTicks(INT64_MAX), DateTime::MaxValue());
    EXPECT_LT(DateTime::MinValue(), t);
    // The kind does not take part in comparisons.
    EXPECT_EQ(DateTime(100, DateTimeKind::Utc), DateTime(100, DateTimeKind::Local));
    EXPECT_EQ(t.AddDays(1).Kind(), DateTimeKind::Unspecified);
}

TEST(DateTime, UnixSecondsAndZones) {
    // In a POSIX zone string the number counts hours west of Greenwich, hence -8 for a zone that
    // is ahead of UTC.
    ZoneScope zone("XST-8");                               // UTC+8, no daylight saving
    DateTime utc = DateTime::FromUnixSeconds(1709632800);  // 2024-03-05 10:00 UTC
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(utc, DateTime(2024, 3, 5, 10, 0, 0));
    DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local, DateTime(2024, 3, 5, 18, 0, 0));
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.ToUniversalTime(), utc);
    EXPECT_EQ(local.ToUnixSeconds(), 1709632800);
    EXPECT_EQ(DateTime(2024, 3, 5, 18, 0, 0).ToUnixSeconds(), 1709632800);  // unspecified: local
    EXPECT_EQ(DateTime::FromUnixSeconds(-1).ToUnixSeconds(), -1);
    // A second count far past year 9999 is clamped like the arithmetic above, although turning it
    // into ticks would overflow.
    EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MAX), DateTime::MaxValue());
    // The offset is applied even in year 1, so tick 0 becomes eight hours' worth of ticks.
    EXPECT_EQ(DateTime::MinValue().ToLocalTime(), DateTime(8 * TimeSpan::TicksPerHour));
    // Truncation toward zero before 1970.
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, DateTimeKind::Utc).AddMilliseconds(500).ToUnixSeconds(), 0);
}

TEST(DateTime, DaylightSavingZone) {
    // Daylight time runs from the second Sunday of March to the first Sunday of November. Noon UTC
    // is therefore 07:00 local in January (five hours behind) but 08:00 in July (four hours
    // behind).
    ZoneScope zone("EST5EDT,M3.2.0,M11.1.0");
    DateTime winter(2024, 1, 15, 12, 0, 0, DateTimeKind::Utc);
    DateTime summer(2024, 7, 15, 12, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(winter.ToLocalTime(), DateTime(2024, 1, 15, 7, 0, 0));
    EXPECT_EQ(summer.ToLocalTime(), DateTime(2024, 7, 15, 8, 0, 0));
    // The way back has to pick the offset from the local date as well: 08:00 in July plus four
    // hours is noon UTC.
    EXPECT_EQ(DateTime(2024, 7, 15, 8, 0, 0, DateTimeKind::Local).ToUniversalTime(), summer);
}

TEST(DateTime, InjectableClock) {
    ZoneScope zone("XST-8");
    std::int64_t ticks = DateTime(2024, 3, 3, 23, 0, 0).Ticks();
    // The clock returns UTC ticks and captures the variable by reference, so changing ticks later
    // moves the time without installing a new clock.
    DateTime::SetClockForTests([&] { return ticks; });
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 3, 3, 23, 0, 0));
    // 23:00 UTC plus eight hours is 07:00 on the next day, so Today must be cut from the local
    // time: 4 March, not 3 March.
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 3, 4, 7, 0, 0));
    EXPECT_EQ(DateTime::Today(), DateTime(2024, 3, 4));
    EXPECT_EQ(DateTime::Today().Kind(), DateTimeKind::Local);
    ticks += TimeSpan::TicksPerHour;
    EXPECT_EQ(DateTime::UtcNow().Hour(), 0);
    // Passing nullptr brings back the real clock, of which only a lower bound on the year can be
    // checked.
    DateTime::SetClockForTests(nullptr);
    EXPECT_GT(DateTime::UtcNow().Year(), 2020);
}

TEST(DateTime, Rfc1123Parsing) {
    struct Case {
        const char* text;
        bool ok;
        DateTime value;
    } cases[] = {
        {"Tue, 05 Mar 2024 10:00:00 GMT", true, DateTime(2024, 3, 5, 10, 0, 0)},
        {"tue, 05 mar 2024 10:00:00 gmt", true, DateTime(2024, 3, 5, 10, 0, 0)},
        {"Thu, 01 Jan 1970 00:00:00 GMT", true, DateTime(1970, 1, 1)},
        {"Tue, 5 Mar 2024 10:00:00 GMT", true, DateTime(2024, 3, 5, 10, 0, 0)},
        {"Wed, 05 Mar 2024 10:00:00 GMT", false, {}},  // wrong weekday
        {"Tue, 05 Mar 2024 10:00:00", false, {}},
        {"Tue, 05 Mar 2024 25:00:00 GMT", false, {}},
        {"Tue, 30 Feb 2024 10:00:00 GMT", false, {}},
        {"Tue, 05 Mar 2024 10:00:00 GMT trailing", false, {}},
        {"", false, {}},
        {"not a date", false, {}},
    };
    for (const auto& c : cases) {
        // The odd start value shows that a failed parse leaves the output as it was.
        DateTime out(123);
        EXPECT_EQ(DateTime::TryParseRfc1123(c.text, out), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(out, c.value) << c.text;
            EXPECT_EQ(out.Kind(), DateTimeKind::Utc);
        } else {
            EXPECT_EQ(out, DateTime(123)) << c.text;
        }
    }
    DateTime out;
    // The offset is subtracted to reach UTC: 10:00 at +08:00 is 02:00, and 10:00 at -01:30 is
    // 11:30. The colon is optional, but a zone name such as GMT is refused by this variant.
    ASSERT_TRUE(DateTime::TryParseRfc1123WithOffset("Tue, 05 Mar 2024 10:00:00 +08:00", out));
    EXPECT_EQ(out, DateTime(2024, 3, 5, 2, 0, 0));
    ASSERT_TRUE(DateTime::TryParseRfc1123WithOffset("Tue, 05 Mar 2024 10:00:00 -0130", out));
    EXPECT_EQ(out, DateTime(2024, 3, 5, 11, 30, 0));
    EXPECT_FALSE(DateTime::TryParseRfc1123WithOffset("Tue, 05 Mar 2024 10:00:00 GMT", out));
    EXPECT_EQ(DateTime(2024, 3, 5, 10, 0, 0, DateTimeKind::Utc).ToRfc1123(), "Tue, 05 Mar 2024 10:00:00 GMT");
}

// Text without a zone is taken as it stands, while text with one is converted to local time: 10:00
// at +01:00 is 09:00 UTC and so 17:00 here. With slashes and the year last, the month comes first.
// An hour without minutes is refused.
TEST(DateTime, GeneralParse) {
    ZoneScope zone("XST-8");
    struct Case {
        const char* text;
        bool ok;
        DateTime value;
    } cases[] = {
        {"2024-03-05", true, DateTime(2024, 3, 5)},
        {"2024-03-05 10:11:12", true, DateTime(2024, 3, 5, 10, 11, 12)},
        {"2024-03-05T10:11", true, DateTime(2024, 3, 5, 10, 11, 0)},
        {"2024/3/5 10:11:12", true, DateTime(2024, 3, 5, 10, 11, 12)},
        {"03/05/2024 10:11:12", true, DateTime(2024, 3, 5, 10, 11, 12)},
        {"2024-03-05T10:00:00Z", true, DateTime(2024, 3, 5, 18, 0, 0)},
        {"2024-03-05T10:00:00+01:00", true, DateTime(2024, 3, 5, 17, 0, 0)},
        {"Tue, 05 Mar 2024 10:00:00 GMT", true, DateTime(2024, 3, 5, 18, 0, 0)},
        {"2024-02-30", false, {}},
        {"2024-03-05 10", false, {}},
        {"yesterday", false, {}},
    };
    for (const auto& c : cases) {
        DateTime out;
        EXPECT_EQ(DateTime::TryParse(c.text, out), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(out, c.value) << c.text;
        }
    }
    DateTime fraction;
    ASSERT_TRUE(DateTime::TryParse("2024-03-05T10:00:00.25", fraction));
    // The digits are a decimal fraction, so .25 is 250 ms and not 25.
    EXPECT_EQ(fraction.Millisecond(), 250);
}

TEST(TimeSpan, PartsAndFormats) {
    // 90061 = 86400 + 3600 + 60 + 1, so each part comes out as 1 and a mix-up of units would show.
    TimeSpan t = TimeSpan::FromSeconds(std::int64_t{90061});
    EXPECT_EQ(t.Days(), 1);
    EXPECT_EQ(t.Hours(), 1);
    EXPECT_EQ(t.Minutes(), 1);
    EXPECT_EQ(t.Seconds(), 1);
    EXPECT_DOUBLE_EQ(t.TotalHours(), 90061.0 / 3600.0);
    // Literal characters need a backslash or quotes. A format shows just the parts it names: 3700
    // s is 1:01:40, and "mm\\:ss" drops the hour. Custom formats also drop the sign of a negative
    // span, and F digits leave out trailing zeros where f digits keep the width.
    struct Case {
        TimeSpan span;
        const char* format;
        const char* text;
    } cases[] = {
        {t, "hh\\:mm\\:ss", "01:01:01"},
        {t, "d\\.hh\\:mm", "1.01:01"},
        {t, "dd' days'", "01 days"},
        {TimeSpan::FromSeconds(std::int64_t{3700}), "mm\\:ss", "01:40"},
        {TimeSpan::FromSeconds(std::int64_t{-3700}), "hh\\:mm\\:ss", "01:01:40"},
        {TimeSpan::FromSeconds(1.25), "ss\\.ff", "01.25"},
        {TimeSpan::FromSeconds(1.5), "s\\.FFF", "1.5"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.span.Format(c.format), c.text) << c.format;
    EXPECT_EQ(t.ToString(), "1.01:01:01");
    // Unlike the custom formats, the default text keeps the sign. It adds a seven-digit fraction
    // only when there is one, and a day count only when it is not zero.
    EXPECT_EQ(TimeSpan::FromSeconds(-1.5).ToString(), "-00:00:01.5000000");
    EXPECT_EQ(TimeSpan(0, 5, 0).ToString(), "00:05:00");
    plat::LogCapture log;
    EXPECT_EQ(t.Format("hh:mm"), "");  // an unescaped ':' is not a TimeSpan specifier
    EXPECT_EQ(log.Lines().size(), 1u);
    // The parts carry the sign of the span: -90 s is -1 minute and -30 seconds.
    EXPECT_EQ(TimeSpan::FromSeconds(-90.0).Minutes(), -1);
    EXPECT_EQ(TimeSpan::FromSeconds(-90.0).Seconds(), -30);
}

TEST(DateTime, CustomFormat) {
    DateTime t(2024, 3, 5, 14, 7, 9);
    // The hour 14 tells HH from h, which gives 2 with tt adding PM, and the one-digit minute and
    // second tell padded from plain specifiers.
    struct Case {
        const char* format;
        const char* text;
    } cases[] = {
        {"yyyy-MM-dd HH:mm:ss", "2024-03-05 14:07:09"},
        {"yy/M/d h:m:s tt", "24/3/5 2:7:9 PM"},
        {"ddd, dd MMM yyyy", "Tue, 05 Mar 2024"},
        {"dddd MMMM", "Tuesday March"},
        {"'at' HH\\h", "at 14h"},
    };
    for (const auto& c : cases) EXPECT_EQ(t.Format(c.format), c.text) << c.format;
    EXPECT_EQ(t.ToString(), "03/05/2024 14:07:09");
}
