#pragma once

#include <string>

#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

class Item;
class IItemGroup;

// Loading progress of an item. Relayed from the item module through the event pool.
class ShowItemUpdateEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = GameEventId("Varnel.ShowItemUpdateEventArgs");

    int ItemId = 0;
    std::string ItemLogicType;
    std::string ItemAssetName;
    std::string ItemGroupName;
    float Progress = 0.0f;
    void* UserData = nullptr;

    static ShowItemUpdateEventArgs* Create(int itemId, const std::string& itemLogicType,
                                           const std::string& itemAssetName, const std::string& itemGroupName,
                                           float progress, void* userData);
    int Id() const override { return EventId; }
    void Clear() override;
};

}  // namespace Varnel
