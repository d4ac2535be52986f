#pragma once

#include <memory>

#include "platform/core/Asset.h"

namespace Varnel {

class IItem;
class IItemGroup;

// Makes and frees item instances for the item module.
class IItemHelper {
public:
    virtual ~IItemHelper() = default;
    virtual void* InstantiateItem(const std::shared_ptr<plat::Asset>& itemAsset) = 0;
    virtual IItem* CreateItem(void* itemInstance, IItemGroup* itemGroup, void* userData) = 0;
    virtual void ReleaseItem(const std::shared_ptr<plat::Asset>& itemAsset, void* itemInstance) = 0;
};

// One object per item group; nothing to do.
class IItemGroupHelper {
public:
    virtual ~IItemGroupHelper() = default;
};

}  // namespace Varnel
