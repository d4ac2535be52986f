#pragma once

#include <string>

#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

class Item;
class IItemGroup;

// An item was hidden. Relayed from the item module through the event pool.
class HideItemCompleteEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = GameEventId("Varnel.HideItemCompleteEventArgs");

    int ItemId = 0;
    std::string ItemAssetName;
    ::Varnel::IItemGroup* ItemGroup = nullptr;
    void* UserData = nullptr;

    static HideItemCompleteEventArgs* Create(int itemId, const std::string& itemAssetName,
                                             ::Varnel::IItemGroup* itemGroup, void* userData);
    int Id() const override { return EventId; }
    void Clear() override;
};

}  // namespace Varnel
