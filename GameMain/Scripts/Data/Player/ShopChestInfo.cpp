/*
 * Registers the chest record under the name SerialTypeName returns, and visits the base claim
 * fields before its own two.
 */
#include "GameMain/Scripts/Data/Player/ShopChestInfo.h"

#include "platform/core/TypeRegistry.h"

namespace Varnel::Data {

namespace {
const plat::TypeRegistration<ShopChestInfo, ShopItemInfoBase> s_registration("Varnel.Data.ShopChestInfo");
}

void ShopChestInfo::Visit(plat::Archive& ar) {
    ShopItemInfoBase::Visit(ar);
    ar.Field("openAdGetDateTime", openAdGetDateTime);
    ar.Field("totalNormalRewardCount", totalNormalRewardCount);
}

}  // namespace Varnel::Data
