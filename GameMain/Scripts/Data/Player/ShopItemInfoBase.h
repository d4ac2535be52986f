#pragma once

#include <string>

#include "platform/core/DateTime.h"
#include "platform/serial/Archive.h"

namespace Varnel::Data {

// The claim state of one shop item. Screens keep these and change them in place; the profile holds them
// by shared pointer, and a ShopChestInfo comes back from the save as one.
class ShopItemInfoBase {
public:
    int shopItemId = 0;
    plat::DateTime lastClaimFreeDate;  // earliest: never
    plat::DateTime lastClaimAdDate;

    ShopItemInfoBase() = default;
    explicit ShopItemInfoBase(int id) : shopItemId(id) {}
    virtual ~ShopItemInfoBase() = default;

    // Today is the date of the game clock.
    bool IsTodayClaimedFreeItem() const;
    bool IsTodayClaimedAdItem() const;
    // A clock that went back never moves a claim date backwards.
    void ClaimTodayFree();
    void ClaimTodayAd();
    plat::DateTime GetNextFreeDate() const;

    virtual std::string SerialTypeName() const { return "Varnel.Data.ShopItemInfoBase"; }
    virtual void Visit(plat::Archive& ar);

protected:
    static plat::DateTime Today();
};

}  // namespace Varnel::Data
