#pragma once

#include <memory>

#include "GameMain/Scripts/Data/Player/Equipment.h"
#include "GameMain/Scripts/Data/Player/PlayerEnums.h"
#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// An item was equipped, unequipped or upgraded.
class FreshEquipUIEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.FreshEquipUIEventArgs");

    std::shared_ptr<::Varnel::Data::Equipment> Equipment;
    ::Varnel::Data::BaseAttrType BaseAttrType{};
    float EquipAttrAddition = 0.0f;
    bool IsUpgrade = false;

    static FreshEquipUIEventArgs* Create(std::shared_ptr<::Varnel::Data::Equipment> equipment,
                                         ::Varnel::Data::BaseAttrType baseAttrType, float equipAttrAddition,
                                         bool isUpgrade);

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
