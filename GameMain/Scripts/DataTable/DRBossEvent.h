#pragma once

#include <cstdint>

#include "platform/framework/datatable/DataTableRowOf.h"

namespace Varnel {

// Table BossEvent. One boss level (loaded and indexed, read by nothing).
class DRBossEvent : public plat::DataTableRowOf<DRBossEvent> {
public:
    static constexpr const char* TableName = "BossEvent";
    static constexpr const char* TypeName = "Varnel.DRBossEvent";
    static constexpr std::uint64_t IgnoredTextColumns = 0;

    int Potion() const { return m_Potion; }
    int Gem() const { return m_Gem; }

private:
    friend class plat::DataTableRowOf<DRBossEvent>;

    // The cells after Id, in file order.
    template <class Visitor>
    void Columns(Visitor& v) {
        v("Potion", m_Potion);
        v("Gem", m_Gem);
    }

    int m_Potion = 0;
    int m_Gem = 0;
};

}  // namespace Varnel
