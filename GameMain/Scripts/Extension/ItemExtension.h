#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Varnel {

class ItemComponent;

// Item-table ids into show requests of the item component, and the one item serial counter of the run.
class ItemExtension {
public:
    static constexpr int ItemAssetPriority = 70;

    // 1, 2, 3 ... across every item loader.
    static int GenerateSerialId(ItemComponent& itemComponent);
    // An item id without a row logs an error and shows nothing; false then.
    static bool ShowItem(ItemComponent& itemComponent, int serialId, int itemId, const std::string& logicType,
                         void* userData);
    template <class T>
    static bool ShowItem(ItemComponent& itemComponent, int serialId, int itemId, void* userData) {
        return ShowItem(itemComponent, serialId, itemId, T::StaticTypeName(), userData);
    }

    struct ItemRow {
        std::string assetPath;
        std::string groupName;
    };
    using RowSource = std::function<std::optional<ItemRow>(int itemId)>;
    // The item data module unless replaced (tests use small fixtures); empty restores it.
    static void SetRowSource(RowSource source) { s_rowSource = std::move(source); }

private:
    static std::optional<ItemRow> RowFromData(int itemId);
    static inline int s_SerialId = 0;
    static inline RowSource s_rowSource;
};

}  // namespace Varnel
