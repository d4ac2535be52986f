#pragma once

#include <memory>

#include "GameMain/Scripts/Data/Player/Equipment.h"
#include "platform/core/ReferencePool.h"

namespace Varnel {

// Opens the equipment detail or reset screen on one owned item.
class UIEquipDetailParam : public plat::IReference {
public:
    std::shared_ptr<::Varnel::Data::Equipment> Equipment;

    static UIEquipDetailParam* Create(std::shared_ptr<::Varnel::Data::Equipment> equipment);
    void Clear() override {}
};

}  // namespace Varnel
