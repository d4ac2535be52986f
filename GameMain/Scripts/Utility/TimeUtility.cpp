/*
 * Computes timestamps, calendar tests and countdown texts from the system clock. The only shared
 * state is the tick offset, which GetNetNow and GetNetDataTime apply; the other methods work
 * without it. Calendar limits are built from local midnights, while the text methods split a count
 * of seconds into a TimeSpan and print some of its parts.
 */
#include "Utility/TimeUtility.h"

#include <algorithm>

#include "platform/core/DotNetFormat.h"
#include "platform/core/FrameworkException.h"

namespace Varnel {

using plat::DateTime;
using plat::TimeSpan;

std::int64_t TimeUtility::local2NetDeltaTicks = 0;

DateTime TimeUtility::GetNetNow() {
    return GetNetDataTime(DateTime::Now());
}

DateTime TimeUtility::GetNetDataTime(const DateTime& dateTime) {
    // The kind is carried over so that a later conversion to Unix seconds reads the shifted value
    // in the same zone as before.
    return DateTime(dateTime.Ticks() + local2NetDeltaTicks, dateTime.Kind());
}

std::int64_t TimeUtility::GetCurrentTimeStamp() {
    return DateTime::UtcNow().ToUnixSeconds();
}

std::int64_t TimeUtility::GetCurrentLocalTimeStamp() {
    return DateTime::Now().ToUnixSeconds();
}

std::int64_t TimeUtility::ConvertDateTimeToTimestamp(const DateTime& dateTime) {
    return dateTime.ToUnixSeconds();
}

std::int64_t TimeUtility::GetCurrentTimeStampForLocalFirstDate() {
    return ConvertDateTimeToTimestamp(DateTime::Today());
}

std::int64_t TimeUtility::GetCurrentTimeStampForLocalDate(bool firstDay) {
    DateTime today = DateTime::Today();
    if (firstDay) {
        // Monday 1 gives 0 days back and Wednesday 3 gives 2, so the result is never later than
        // today.
        int back = (static_cast<int>(today.DayOfWeek()) + 6) % 7;  // Sunday 0 goes back six days to Monday
        today = today.AddDays(-back);
    }
    return ConvertDateTimeToTimestamp(today);
}

std::vector<DateTime> TimeUtility::ConvertTimeStampListToUniqueDateList(
    const std::vector<std::int64_t>& timestamps) {
    std::vector<DateTime> dates;
    for (std::int64_t stamp : timestamps) {
        DateTime date = DateTime::FromUnixSeconds(stamp).Date();
        // The linear search keeps the order of first appearance, at a cost that grows with the
        // number of distinct dates.
        if (std::find(dates.begin(), dates.end(), date) == dates.end()) dates.push_back(date);
    }
    return dates;
}

bool TimeUtility::CheckWithinToday(std::int64_t timeStamp) {
    DateTime t = DateTime::FromUnixSeconds(timeStamp).ToLocalTime();
    DateTime start = DateTime::Today();
    // The range is half open: today's midnight counts as today, the next one does not.
    return start <= t && t < start.AddDays(1);
}

TimeSpan TimeUtility::CalRemainTimeForPeriod(int period) {
    // Going through the Unix timestamp leaves whole seconds, so the remainder carries no fraction.
    DateTime now = DateTime::FromUnixSeconds(GetCurrentTimeStamp()).ToLocalTime();
    DateTime end;
    if (period == 1) {
        end = now.Date().AddDays(1);
    } else if (period == 7) {
        // Sunday 0 adds 7 days, Wednesday 3 adds 4 and Saturday 6 adds 1, which in each case lands
        // on the coming Sunday's midnight.
        end = now.Date().AddDays(6 - static_cast<int>(now.DayOfWeek()) + 1);
    } else {
        throw plat::FrameworkException("不支持的周期参数");
    }
    return end - now;
}

TimeSpan TimeUtility::GetToNextDayRemainingTime() {
    DateTime now = DateTime::Now();
    DateTime lastSecond = now.Date().Add(TimeSpan(23, 59, 59));
    return lastSecond - now;
}

std::string TimeUtility::ChangeSecondsToShort(std::int64_t seconds) {
    TimeSpan t = TimeSpan::FromSeconds(seconds);
    // The first non-zero unit from the top decides the text, followed by the next smaller one even
    // if that is 0: 90061 seconds give "1D:1H" and 3600 give "1H:0M".
    if (t.Days() > 0) return plat::NetFormat("{0}D:{1}H", t.Days(), t.Hours());
    if (t.Hours() > 0) return plat::NetFormat("{0}H:{1}M", t.Hours(), t.Minutes());
    if (t.Minutes() > 0) return plat::NetFormat("{0}M:{1}S", t.Minutes(), t.Seconds());
    return plat::NetFormat("{0}S", t.Seconds());
}

std::string TimeUtility::ChangeSecondsToDHMS(std::int64_t seconds) {
    TimeSpan t = TimeSpan::FromSeconds(seconds);
    // The cast cuts TotalDays to whole days, and units of 0 are still printed: 3661 seconds give
    // "0D : 1H : 1M : 1S".
    return plat::NetFormat("{0}D : {1}H : {2}M : {3}S", static_cast<int>(t.TotalDays()), t.Hours(),
                           t.Minutes(), t.Seconds());
}

std::string TimeUtility::ChangeSecondsToMS(std::int64_t seconds) {
    TimeSpan t = TimeSpan::FromSeconds(seconds);
    if (t.Minutes() > 0) return plat::NetFormat("{0}M : {1}S", t.Minutes(), t.Seconds());
    return plat::NetFormat("{0}S", t.Seconds());
}

std::string TimeUtility::FormatDownTime(std::int64_t seconds) {
    // The backslash makes the colon a literal in a custom TimeSpan format. Each field is padded to
    // two digits, so 3661 seconds give "01:01:01".
    return TimeSpan::FromSeconds(seconds).Format("hh\\:mm\\:ss");
}

std::string TimeUtility::FormatDownTime2(std::int64_t seconds) {
    return TimeSpan::FromSeconds(seconds).Format("mm\\:ss");
}

std::string TimeUtility::FormatDownTimeHM(std::int64_t seconds) {
    return TimeSpan::FromSeconds(seconds).Format("hh\\:mm");
}

}  // namespace Varnel
