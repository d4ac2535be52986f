/*
 * Carries the news that showing an item failed, with the reason as text. Since no item pointer is
 * given, the id, asset name and group name are what identify the item. Objects come from the
 * reference pool through Create and return to their defaults through Clear.
 */
#pragma once

#include <string>

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

class Item;
class IItemGroup;

// An item could not be shown. Relayed from the item module through the event pool.
class ShowItemFailureEventArgs : public plat::GameEventArgs {
public:
    // Event kinds are told apart by this number, derived at compile time from the name text.
    static constexpr int EventId = ::plat::GameEventId("Varnel.ShowItemFailureEventArgs");

    int ItemId = 0;
    std::string ItemLogicType;
    std::string ItemAssetName;
    std::string ItemGroupName;
    std::string ErrorMessage;
    void* UserData = nullptr;

    static ShowItemFailureEventArgs* Create(int itemId, const std::string& itemLogicType,
                                            const std::string& itemAssetName,
                                            const std::string& itemGroupName, const std::string& errorMessage,
                                            void* userData) {
        auto* e = plat::ReferencePool::Acquire<ShowItemFailureEventArgs>();
        e->ItemId = itemId;
        e->ItemLogicType = itemLogicType;
        e->ItemAssetName = itemAssetName;
        e->ItemGroupName = itemGroupName;
        e->ErrorMessage = errorMessage;
        e->UserData = userData;
        return e;
    }
    int Id() const override { return EventId; }
    void Clear() override {
        ItemId = 0;
        ItemLogicType.clear();
        ItemAssetName.clear();
        ItemGroupName.clear();
        ErrorMessage.clear();
        UserData = nullptr;
    }
};

}  // namespace Varnel
