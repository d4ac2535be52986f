/*
 * Fills and empties the pooled event that reports one loaded dependency of an item. Create takes
 * an object from the reference pool and sets all its data fields, and Clear returns each of them
 * to its default.
 */
#include "framework-additions/item/ShowItemDependencyAssetEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

ShowItemDependencyAssetEventArgs* ShowItemDependencyAssetEventArgs::Create(
    int itemId, const std::string& itemLogicType, const std::string& itemAssetName,
    const std::string& itemGroupName, const std::string& dependencyAssetName, int loadedCount, int totalCount,
    void* userData) {
    auto* e = plat::ReferencePool::Acquire<ShowItemDependencyAssetEventArgs>();
    e->ItemId = itemId;
    e->ItemLogicType = itemLogicType;
    e->ItemAssetName = itemAssetName;
    e->ItemGroupName = itemGroupName;
    e->DependencyAssetName = dependencyAssetName;
    e->LoadedCount = loadedCount;
    e->TotalCount = totalCount;
    e->UserData = userData;
    return e;
}

// Frees nothing behind UserData; the pointer is only forgotten.
void ShowItemDependencyAssetEventArgs::Clear() {
    ItemId = 0;
    ItemLogicType.clear();
    ItemAssetName.clear();
    ItemGroupName.clear();
    DependencyAssetName.clear();
    LoadedCount = 0;
    TotalCount = 0;
    UserData = nullptr;
}

}  // namespace Varnel
