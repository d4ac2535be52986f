#pragma once

#include <cstdint>

#include "platform/framework/datatable/DataTableRowOf.h"

namespace Varnel {

// Table EquipLevel. One equipment level: the cost of the next step and the base-attribute multiplier.
class DREquipLevel : public plat::DataTableRowOf<DREquipLevel> {
public:
    static constexpr const char* TableName = "EquipLevel";
    static constexpr const char* TypeName = "Varnel.DREquipLevel";
    static constexpr std::uint64_t IgnoredTextColumns = 0;

    float Cost() const { return m_Cost; }
    int BluePrint() const { return m_BluePrint; }
    float Multiple() const { return m_Multiple; }

private:
    friend class plat::DataTableRowOf<DREquipLevel>;

    // The cells after Id, in file order.
    template <class Visitor>
    void Columns(Visitor& v) {
        v("Cost", m_Cost);
        v("BluePrint", m_BluePrint);
        v("Multiple", m_Multiple);
    }

    float m_Cost = 0;
    int m_BluePrint = 0;
    float m_Multiple = 0;
};

}  // namespace Varnel
