/*
 * Tracks one shop item's daily free and ad claims as two independent dates, compared with the
 * current date of the game clock.
 */
#include "GameMain/Scripts/Data/Player/ShopItemInfoBase.h"

#include <algorithm>

#include "GameMain/Scripts/Utility/TimeUtility.h"
#include "platform/core/TypeRegistry.h"

namespace Varnel::Data {

namespace {
const plat::TypeRegistration<ShopItemInfoBase, ShopItemInfoBase> s_registration(
    "Varnel.Data.ShopItemInfoBase");
}

plat::DateTime ShopItemInfoBase::Today() {
    return Varnel::TimeUtility::GetNetNow().Date();
}

bool ShopItemInfoBase::IsTodayClaimedFreeItem() const {
    // With <= instead of ==, a claim dated ahead of a clock that was set back still counts as
    // claimed.
    return Today() <= lastClaimFreeDate;
}
bool ShopItemInfoBase::IsTodayClaimedAdItem() const {
    return Today() <= lastClaimAdDate;
}

void ShopItemInfoBase::ClaimTodayFree() {
    lastClaimFreeDate = std::max(Today(), lastClaimFreeDate);
}
void ShopItemInfoBase::ClaimTodayAd() {
    lastClaimAdDate = std::max(Today(), lastClaimAdDate);
}

plat::DateTime ShopItemInfoBase::GetNextFreeDate() const {
    // A claim on the 10th gives the 11th, the first date on which IsTodayClaimedFreeItem turns
    // false again.
    return lastClaimFreeDate.AddDays(1);
}

void ShopItemInfoBase::Visit(plat::Archive& ar) {
    ar.Field("shopItemId", shopItemId);
    ar.Field("lastClaimFreeDate", lastClaimFreeDate);
    ar.Field("lastClaimAdDate", lastClaimAdDate);
}

}  // namespace Varnel::Data
