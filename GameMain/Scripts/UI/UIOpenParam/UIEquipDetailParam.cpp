/*
 * Wraps one equipment item in a pooled record, which shares ownership of it with other holders.
 */
#include "GameMain/Scripts/UI/UIOpenParam/UIEquipDetailParam.h"

namespace Varnel {

UIEquipDetailParam* UIEquipDetailParam::Create(std::shared_ptr<::Varnel::Data::Equipment> equipment) {
    auto* p = plat::ReferencePool::Acquire<UIEquipDetailParam>();
    p->Equipment = std::move(equipment);
    return p;
}

}  // namespace Varnel
