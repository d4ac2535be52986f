#pragma once

#include <cstdint>
#include <vector>

#include "platform/framework/datatable/DataTableRowOf.h"

namespace Varnel {

// Table DungeonEvent. One dungeon level (loaded and indexed, read by nothing).
class DRDungeonEvent : public plat::DataTableRowOf<DRDungeonEvent> {
public:
    static constexpr const char* TableName = "DungeonEvent";
    static constexpr const char* TypeName = "Varnel.DRDungeonEvent";
    static constexpr std::uint64_t IgnoredTextColumns = 0;

    int Potion() const { return m_Potion; }
    int Gem() const { return m_Gem; }
    int EnemyCount() const { return m_EnemyCount; }
    const std::vector<int>& EnermyIds() const { return m_EnermyIds; }

private:
    friend class plat::DataTableRowOf<DRDungeonEvent>;

    // The cells after Id, in file order.
    template <class Visitor>
    void Columns(Visitor& v) {
        v("Potion", m_Potion);
        v("Gem", m_Gem);
        v("EnemyCount", m_EnemyCount);
        v("EnermyIds", m_EnermyIds);
    }

    int m_Potion = 0;
    int m_Gem = 0;
    int m_EnemyCount = 0;
    std::vector<int> m_EnermyIds;
};

}  // namespace Varnel
