#pragma once

#include "platform/core/DateTime.h"

namespace Varnel {

// "Today" for each clock the shop reads: claims and ad cool-downs follow the network-corrected clock, the
// daily shop the UTC date, the ad reward cell the local time. One function per clock, so that every cell
// on one clock agrees on when a day begins.
class ShopClock {
public:
    static plat::DateTime NetNow();
    static plat::DateTime NetToday();
    static plat::DateTime UtcToday();
    static plat::DateTime LocalNow();
    static plat::DateTime LocalToday();
    // Whether `today` is a later calendar day than the one of `last`. A clock set back (today before last)
    // opens nothing.
    static bool IsLaterDay(const plat::DateTime& today, const plat::DateTime& last) {
        return today.Date() > last.Date();
    }
};

}  // namespace Varnel
