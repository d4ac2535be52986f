/*
 * Describes a change to one piece of equipment so that a receiver can update its display from the
 * event alone, without asking the sender.
 */
#pragma once

#include <memory>

#include "GameMain/Scripts/Data/Player/Equipment.h"
#include "GameMain/Scripts/Data/Player/PlayerEnums.h"
#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// An item was equipped, unequipped or upgraded.
class FreshEquipUIEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.FreshEquipUIEventArgs");

    // Shared ownership keeps the item alive while the record holds it, even if the sender drops
    // its own pointer first.
    std::shared_ptr<::Varnel::Data::Equipment> Equipment;
    ::Varnel::Data::BaseAttrType BaseAttrType{};
    float EquipAttrAddition = 0.0f;
    bool IsUpgrade = false;

    static FreshEquipUIEventArgs* Create(std::shared_ptr<::Varnel::Data::Equipment> equipment,
                                         ::Varnel::Data::BaseAttrType baseAttrType, float equipAttrAddition,
                                         bool isUpgrade) {
        // An acquired record may have served before, so all four fields are written before it is
        // returned.
        auto* e = plat::ReferencePool::Acquire<FreshEquipUIEventArgs>();
        e->Equipment = std::move(equipment);
        e->BaseAttrType = baseAttrType;
        e->EquipAttrAddition = equipAttrAddition;
        e->IsUpgrade = isUpgrade;
        return e;
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
