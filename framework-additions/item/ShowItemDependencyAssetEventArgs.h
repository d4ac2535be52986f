#pragma once

#include <string>

#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

class Item;
class IItemGroup;

// A dependency of an item asset loaded. Relayed from the item module through the event pool.
class ShowItemDependencyAssetEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = GameEventId("Varnel.ShowItemDependencyAssetEventArgs");

    int ItemId = 0;
    std::string ItemLogicType;
    std::string ItemAssetName;
    std::string ItemGroupName;
    std::string DependencyAssetName;
    int LoadedCount = 0;
    int TotalCount = 0;
    void* UserData = nullptr;

    static ShowItemDependencyAssetEventArgs* Create(int itemId, const std::string& itemLogicType,
                                                    const std::string& itemAssetName,
                                                    const std::string& itemGroupName,
                                                    const std::string& dependencyAssetName, int loadedCount,
                                                    int totalCount, void* userData);
    int Id() const override { return EventId; }
    void Clear() override;
};

}  // namespace Varnel
