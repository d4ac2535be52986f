#pragma once

#include <cstdint>
#include <string>

#include "platform/framework/datatable/DataTableRowOf.h"

namespace Varnel {

// Table Upgrade. One step of the attribute-upgrade chain; the only table with 64-bit cells.
class DRUpgrade : public plat::DataTableRowOf<DRUpgrade> {
public:
    static constexpr const char* TableName = "Upgrade";
    static constexpr const char* TypeName = "Varnel.DRUpgrade";
    static constexpr std::uint64_t IgnoredTextColumns = 0;

    int PlayerLv() const { return m_PlayerLv; }
    const std::string& AttriType() const { return m_AttriType; }
    std::int64_t AttriValue() const { return m_AttriValue; }
    std::int64_t Cost() const { return m_Cost; }

private:
    friend class plat::DataTableRowOf<DRUpgrade>;

    // The cells after Id, in file order.
    template <class Visitor>
    void Columns(Visitor& v) {
        v("PlayerLv", m_PlayerLv);
        v("AttriType", m_AttriType);
        v("AttriValue", m_AttriValue);
        v("Cost", m_Cost);
    }

    int m_PlayerLv = 0;
    std::string m_AttriType;
    std::int64_t m_AttriValue = 0;
    std::int64_t m_Cost = 0;
};

}  // namespace Varnel
