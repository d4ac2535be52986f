#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"

namespace Varnel {

// The game clock (local time plus a network offset that stays 0 unless NetUtility measures one), Unix
// timestamps, calendar tests and countdown texts.
class TimeUtility {
public:
    // Network time minus local time, in ticks.
    static std::int64_t local2NetDeltaTicks;

    static plat::DateTime GetNetNow();
    static plat::DateTime GetNetDataTime(const plat::DateTime& dateTime);

    static std::int64_t GetCurrentTimeStamp();
    static std::int64_t GetCurrentLocalTimeStamp();
    // Unix seconds; a value without a zone is taken as local.
    static std::int64_t ConvertDateTimeToTimestamp(const plat::DateTime& dateTime);
    static std::int64_t GetCurrentTimeStampForLocalFirstDate();
    // Today's local midnight, or this week's Monday's when `firstDay`.
    static std::int64_t GetCurrentTimeStampForLocalDate(bool firstDay);
    // The distinct UTC dates of the timestamps, in order of first appearance.
    static std::vector<plat::DateTime> ConvertTimeStampListToUniqueDateList(
        const std::vector<std::int64_t>& timestamps);
    static bool CheckWithinToday(std::int64_t timeStamp);

    // Until the end of the local day (1) or of the local Sunday-to-Saturday week (7). Another period is a
    // programming error (plat::FrameworkException "不支持的周期参数").
    static plat::TimeSpan CalRemainTimeForPeriod(int period);
    // Until 23:59:59 of today, local.
    static plat::TimeSpan GetToNextDayRemainingTime();

    static std::string ChangeSecondsToShort(std::int64_t seconds);
    static std::string ChangeSecondsToDHMS(std::int64_t seconds);
    static std::string ChangeSecondsToMS(std::int64_t seconds);
    static std::string FormatDownTime(std::int64_t seconds);
    static std::string FormatDownTime2(std::int64_t seconds);
    static std::string FormatDownTimeHM(std::int64_t seconds);
};

}  // namespace Varnel
