/*
 * Describes one step in loading an item's dependencies: which item, which dependency, and how far
 * the count has come. Create draws an object from the reference pool and fills it, and Clear
 * resets its fields so that a reused object starts blank. Id lets code that holds only the base
 * type tell this event apart.
 */
#pragma once

#include <string>

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

class Item;
class IItemGroup;

// A dependency of an item asset loaded. Relayed from the item module through the event pool.
class ShowItemDependencyAssetEventArgs : public plat::GameEventArgs {
public:
    // Computed from the name text at compile time, so the id that Id returns depends on this text.
    static constexpr int EventId = ::plat::GameEventId("Varnel.ShowItemDependencyAssetEventArgs");

    int ItemId = 0;
    std::string ItemLogicType;
    std::string ItemAssetName;
    std::string ItemGroupName;
    std::string DependencyAssetName;
    int LoadedCount = 0;
    int TotalCount = 0;
    // A raw pointer passed through as given; this class never frees it.
    void* UserData = nullptr;

    static ShowItemDependencyAssetEventArgs* Create(int itemId, const std::string& itemLogicType,
                                                    const std::string& itemAssetName,
                                                    const std::string& itemGroupName,
                                                    const std::string& dependencyAssetName, int loadedCount,
                                                    int totalCount, void* userData) {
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
    int Id() const override { return EventId; }
    void Clear() override {
        ItemId = 0;
        ItemLogicType.clear();
        ItemAssetName.clear();
        ItemGroupName.clear();
        DependencyAssetName.clear();
        LoadedCount = 0;
        TotalCount = 0;
        UserData = nullptr;
    }
};

}  // namespace Varnel
