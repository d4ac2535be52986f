/*
 * Turns an item id into a show request: the row gives the asset path and the group name, and the
 * item component does the showing under the caller's serial id.
 */
#include "GameMain/Scripts/Extension/ItemExtension.h"

#include "GameMain/Scripts/Data/Framework/DataItem.h"
#include "framework-additions/item/ItemComponent.h"
#include "platform/core/Log.h"

namespace Varnel {

// Counts separately from the entity serials, so an item and an entity can have the same number.
int ItemExtension::GenerateSerialId(ItemComponent& /*itemComponent*/) {
    return ++s_SerialId;
}

std::optional<ItemExtension::ItemRow> ItemExtension::RowFromData(int itemId) {
    auto* dataItem = Data::DataBase::GetModule<Data::DataItem>();
    auto row = dataItem ? dataItem->GetItemData(itemId) : nullptr;
    // A row without a group counts as no row, since the request needs the group's name.
    if (!row || !row->ItemGroupData()) return std::nullopt;
    return ItemRow{row->AssetPath(), row->ItemGroupData()->Name()};
}

bool ItemExtension::ShowItem(ItemComponent& itemComponent, int serialId, int itemId,
                             const std::string& logicType, void* userData) {
    std::optional<ItemRow> row = s_rowSource ? s_rowSource(itemId) : RowFromData(itemId);
    if (!row) {
        // Callers pass only ids of the item table; one without a row must not take the game down.
        plat::Log::Error("Can not load item id '{}' from data table.", itemId);
        // Tells the caller that no request went out under this serial id.
        return false;
    }
    itemComponent.ShowItem(serialId, logicType, row->assetPath, row->groupName, ItemAssetPriority, userData);
    return true;
}

}  // namespace Varnel
