#pragma once

#include "framework-additions/item/ItemHelperBase.h"

namespace Varnel {

// Items are template instances; an instance goes under its group's object and answers its Item component.
class DefaultItemHelper : public ItemHelperBase {
    PLAT_COMPONENT("Varnel.DefaultItemHelper")
public:
    void* InstantiateItem(const std::shared_ptr<plat::Asset>& itemAsset) override;
    IItem* CreateItem(void* itemInstance, IItemGroup* itemGroup, void* userData) override;
    void ReleaseItem(const std::shared_ptr<plat::Asset>& itemAsset, void* itemInstance) override;

protected:
    void Start() override;
};

// Adds nothing: the object of one item group.
class DefaultItemGroupHelper : public ItemGroupHelperBase {
    PLAT_COMPONENT("Varnel.DefaultItemGroupHelper")
};

}  // namespace Varnel
