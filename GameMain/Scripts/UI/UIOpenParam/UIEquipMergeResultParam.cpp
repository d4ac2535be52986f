/*
 * Wraps a list of equipment in a pooled record; moving the list in avoids copying each shared
 * pointer.
 */
#include "GameMain/Scripts/UI/UIOpenParam/UIEquipMergeResultParam.h"

namespace Varnel {

UIEquipMergeResultParam* UIEquipMergeResultParam::Create(
    std::vector<std::shared_ptr<::Varnel::Data::Equipment>> equipments) {
    auto* p = plat::ReferencePool::Acquire<UIEquipMergeResultParam>();
    p->Equipments = std::move(equipments);
    return p;
}

}  // namespace Varnel
