#pragma once

#include <memory>
#include <vector>

#include "GameMain/Scripts/Data/Player/Equipment.h"
#include "platform/core/ReferencePool.h"

namespace Varnel {

// Opens the merge result with the merged items.
class UIEquipMergeResultParam : public plat::IReference {
public:
    std::vector<std::shared_ptr<::Varnel::Data::Equipment>> Equipments;

    static UIEquipMergeResultParam* Create(
        std::vector<std::shared_ptr<::Varnel::Data::Equipment>> equipments);
    void Clear() override {}
};

}  // namespace Varnel
