/*
 * Hands the award screen its item stack and equipment list through a pooled parameter object.
 */
#include "GameMain/Scripts/UI/UIOpenParam/UIAwardParam.h"

namespace Varnel {

UIAwardParam* UIAwardParam::Create(std::stack<::Varnel::Data::ItemInfo>* itemInfos,
                                   std::vector<::Varnel::ChestEquip>* equipIdList) {
    auto* p = plat::ReferencePool::Acquire<UIAwardParam>();
    p->ItemInfos = itemInfos;
    // Moving a raw pointer only copies it, so the caller's pointer still refers to the same list.
    p->EquipIdList = std::move(equipIdList);
    return p;
}

}  // namespace Varnel
