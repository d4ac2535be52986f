/*
 * Carries the id, asset name, group and user data of a hidden item as a pooled event, which
 * ItemComponent creates in its hide-complete handler and fires at once.
 */
#pragma once

#include <string>

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

class Item;
class IItemGroup;

// An item was hidden. Relayed from the item module through the event pool.
class HideItemCompleteEventArgs : public plat::GameEventArgs {
public:
    // Derived from the type name string at compile time; changing the string changes the id that
    // Id() reports.
    static constexpr int EventId = ::plat::GameEventId("Varnel.HideItemCompleteEventArgs");

    int ItemId = 0;
    std::string ItemAssetName;
    ::Varnel::IItemGroup* ItemGroup = nullptr;
    // The pointer from the hide notification as it stands, not wrapped in an Item::ShowItemInfo.
    void* UserData = nullptr;

    static HideItemCompleteEventArgs* Create(int itemId, const std::string& itemAssetName,
                                             ::Varnel::IItemGroup* itemGroup, void* userData) {
        auto* e = plat::ReferencePool::Acquire<HideItemCompleteEventArgs>();
        e->ItemId = itemId;
        e->ItemAssetName = itemAssetName;
        e->ItemGroup = itemGroup;
        e->UserData = userData;
        return e;
    }
    int Id() const override { return EventId; }
    void Clear() override {
        ItemId = 0;
        ItemAssetName.clear();
        ItemGroup = nullptr;
        UserData = nullptr;
    }
};

}  // namespace Varnel
