#pragma once

#include "GameMain/Scripts/Entity/EntityLogic/EntityLogicWithData.h"
#include "GameMain/Scripts/Extension/OwnedHelpersMixin.h"

namespace Varnel {

// Base of the game's entity logics: handlers, entities and items it owns go away when it is hidden.
class EntityLogicEx : public OwnedHelpersMixin<EntityLogicWithData> {
public:
    void OnHide(bool isShutdown, void* userData) override;
};

}  // namespace Varnel
