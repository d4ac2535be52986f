#pragma once

#include <string>

#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

class Item;
class IItemGroup;

// An item could not be shown. Relayed from the item module through the event pool.
class ShowItemFailureEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = GameEventId("Varnel.ShowItemFailureEventArgs");

    int ItemId = 0;
    std::string ItemLogicType;
    std::string ItemAssetName;
    std::string ItemGroupName;
    std::string ErrorMessage;
    void* UserData = nullptr;

    static ShowItemFailureEventArgs* Create(int itemId, const std::string& itemLogicType,
                                            const std::string& itemAssetName,
                                            const std::string& itemGroupName, const std::string& errorMessage,
                                            void* userData);
    int Id() const override { return EventId; }
    void Clear() override;
};

}  // namespace Varnel
