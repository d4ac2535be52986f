/*
 * Reads the network, UTC and local clocks for the shop; the day functions cut off the time of day,
 * so their results compare as calendar dates.
 */
#include "GameMain/Scripts/UI/UIShop/ShopClock.h"

#include "GameMain/Scripts/Utility/TimeUtility.h"

namespace Varnel {

plat::DateTime ShopClock::NetNow() {
    return TimeUtility::GetNetNow();
}
plat::DateTime ShopClock::NetToday() {
    return NetNow().Date();
}
plat::DateTime ShopClock::UtcToday() {
    return plat::DateTime::UtcNow().Date();
}
plat::DateTime ShopClock::LocalNow() {
    return plat::DateTime::Now();
}
plat::DateTime ShopClock::LocalToday() {
    return LocalNow().Date();
}

}  // namespace Varnel
