#pragma once

#include "GameMain/Scripts/Extension/OwnedHelpersMixin.h"
#include "framework-additions/item/ItemLogic.h"

namespace Varnel {

// Base of the game's item logics: handlers, entities and items it owns go away when it is hidden.
class ItemLogicEx : public OwnedHelpersMixin<ItemLogic> {
public:
    void OnHide(bool isShutdown, void* userData) override;
};

}  // namespace Varnel
