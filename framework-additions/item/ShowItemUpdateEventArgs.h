/*
 * Reports the loading progress of one item along with the names that identify it. A report is made
 * by Create from a pooled object, recognised by its Id, and wiped by Clear for its next use.
 */
#pragma once

#include <string>

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

class Item;
class IItemGroup;

// Loading progress of an item. Relayed from the item module through the event pool.
class ShowItemUpdateEventArgs : public plat::GameEventArgs {
public:
    // A compile-time value made from the name text; it is static, so Clear leaves it alone.
    static constexpr int EventId = ::plat::GameEventId("Varnel.ShowItemUpdateEventArgs");

    int ItemId = 0;
    std::string ItemLogicType;
    std::string ItemAssetName;
    std::string ItemGroupName;
    // Stored as given, with no range enforced here.
    float Progress = 0.0f;
    void* UserData = nullptr;

    static ShowItemUpdateEventArgs* Create(int itemId, const std::string& itemLogicType,
                                           const std::string& itemAssetName, const std::string& itemGroupName,
                                           float progress, void* userData) {
        auto* e = plat::ReferencePool::Acquire<ShowItemUpdateEventArgs>();
        e->ItemId = itemId;
        e->ItemLogicType = itemLogicType;
        e->ItemAssetName = itemAssetName;
        e->ItemGroupName = itemGroupName;
        e->Progress = progress;
        e->UserData = userData;
        return e;
    }
    int Id() const override { return EventId; }
    void Clear() override {
        ItemId = 0;
        ItemLogicType.clear();
        ItemAssetName.clear();
        ItemGroupName.clear();
        Progress = 0.0f;
        UserData = nullptr;
    }
};

}  // namespace Varnel
