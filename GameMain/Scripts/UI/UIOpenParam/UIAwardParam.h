#pragma once

#include <stack>
#include <vector>

#include "GameMain/Scripts/Data/Player/ItemInfo.h"
#include "platform/core/ReferencePool.h"

namespace Varnel {

struct ChestEquip;

// Opens the award screen with the items to pay out, last first. The collections are the caller's own.
class UIAwardParam : public plat::IReference {
public:
    std::stack<::Varnel::Data::ItemInfo>* ItemInfos = nullptr;
    std::vector<::Varnel::ChestEquip>* EquipIdList = nullptr;

    static UIAwardParam* Create(std::stack<::Varnel::Data::ItemInfo>* itemInfos,
                                std::vector<::Varnel::ChestEquip>* equipIdList);
    void Clear() override {}
};

}  // namespace Varnel
