/*
 * Pairs two counters with a time each for one entry of UserData's shopCountAndTime map, and
 * streams all four through one Visit.
 */
#pragma once

#include "platform/core/DateTime.h"
#include "platform/serial/Archive.h"

namespace Varnel::Data {

// The ad and free claims left of one shop entry.
class ViewAdFree {
public:
    int ViewAdCount = 0;
    plat::DateTime ViewAdTime;
    int FreeCount = 0;
    plat::DateTime FreeTime;

    ViewAdFree() = default;
    ViewAdFree(int viewAdCount, plat::DateTime viewAdTime, int freeCount, plat::DateTime freeTime)
        : ViewAdCount(viewAdCount), ViewAdTime(viewAdTime), FreeCount(freeCount), FreeTime(freeTime) {}

    // These strings are the names used in the save, so a renamed field would no longer match
    // stored profiles.
    void Visit(plat::Archive& ar) {
        ar.Field("ViewAdCount", ViewAdCount);
        ar.Field("ViewAdTime", ViewAdTime);
        ar.Field("FreeCount", FreeCount);
        ar.Field("FreeTime", FreeTime);
    }
};

}  // namespace Varnel::Data
