/*
 * Packs one equipment change into a pooled record: the item, the attribute concerned, the added
 * amount and the upgrade flag.
 */
#include "GameMain/Scripts/Event/FreshEquipUIEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

FreshEquipUIEventArgs* FreshEquipUIEventArgs::Create(std::shared_ptr<::Varnel::Data::Equipment> equipment,
                                                     ::Varnel::Data::BaseAttrType baseAttrType,
                                                     float equipAttrAddition, bool isUpgrade) {
    auto* e = plat::ReferencePool::Acquire<FreshEquipUIEventArgs>();
    // The pointer was passed by value, so moving it hands over that reference without another
    // count change.
    e->Equipment = std::move(equipment);
    e->BaseAttrType = baseAttrType;
    e->EquipAttrAddition = equipAttrAddition;
    e->IsUpgrade = isUpgrade;
    return e;
}

}  // namespace Varnel
