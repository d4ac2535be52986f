#pragma once

#include "GameMain/Scripts/Data/Player/ShopItemInfoBase.h"

namespace Varnel::Data {

// The claim state of the two key chests (9001 and 9002).
class ShopChestInfo : public ShopItemInfoBase {
public:
    plat::DateTime openAdGetDateTime;  // when the chest's ad opening is available again
    int totalNormalRewardCount = 0;

    ShopChestInfo() = default;
    explicit ShopChestInfo(int id) : ShopItemInfoBase(id) {}

    std::string SerialTypeName() const override { return "Varnel.Data.ShopChestInfo"; }
    void Visit(plat::Archive& ar) override;
};

}  // namespace Varnel::Data
