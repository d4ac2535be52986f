#pragma once

#include <cstdint>

#include "platform/framework/datatable/DataTableRowOf.h"

namespace Varnel {

// Table Level. One player level: its experience threshold and shop coin factor.
class DRLevel : public plat::DataTableRowOf<DRLevel> {
public:
    static constexpr const char* TableName = "Level";
    static constexpr const char* TypeName = "Varnel.DRLevel";
    static constexpr std::uint64_t IgnoredTextColumns = 0;

    int EXP() const { return m_EXP; }
    float ShopGoldMultiple() const { return m_ShopGoldMultiple; }

private:
    friend class plat::DataTableRowOf<DRLevel>;

    // The cells after Id, in file order.
    template <class Visitor>
    void Columns(Visitor& v) {
        v("EXP", m_EXP);
        v("ShopGoldMultiple", m_ShopGoldMultiple);
    }

    int m_EXP = 0;
    float m_ShopGoldMultiple = 0;
};

}  // namespace Varnel
