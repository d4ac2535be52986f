#pragma once

#include "GameMain/Scripts/Entity/EntityData/EntityData.h"
#include "platform/framework/entity/EntityLogic.h"

namespace Varnel {

// Base of every game entity logic: places the object from the show-record it is shown with, and gives
// the record back to the pool at hide.
class EntityLogicWithData : public plat::EntityLogic {
public:
    void OnShow(void* userData) override;
    void OnHide(bool isShutdown, void* userData) override;

    // The record of the current show; null before the first valid show and after a hide.
    EntityData* entityData() const { return m_EntityData; }

protected:
    EntityData* m_EntityData = nullptr;
};

}  // namespace Varnel
