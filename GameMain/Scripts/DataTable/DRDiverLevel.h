/*
 * Holds one DiverLevel row, which the base template can fill by passing a visitor to the private
 * Columns. The getters then return the stored values unchanged, with no range check or lookup.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/framework/datatable/DataTableRowOf.h"

namespace Varnel {

// Table DiverLevel. One diver level.
class DRDiverLevel : public plat::DataTableRowOf<DRDiverLevel> {
public:
    static constexpr const char* TableName = "DiverLevel";
    static constexpr const char* TypeName = "Varnel.DRDiverLevel";
    // A compile-time constant, so the list given to TextColumns must itself be constant.
    static constexpr std::uint64_t IgnoredTextColumns = plat::TextColumns({2});

    const std::string& Name() const { return m_Name; }
    int AttributeType() const { return m_AttributeType; }
    float AttributeValue() const { return m_AttributeValue; }
    int UnlockLevel() const { return m_UnlockLevel; }
    int ShowLevel() const { return m_ShowLevel; }
    int Cost() const { return m_Cost; }

private:
    friend class plat::DataTableRowOf<DRDiverLevel>;

    // The cells after Id, in file order.
    template <class Visitor>
    void Columns(Visitor& v) {
        v("Name", m_Name);
        v("AttributeType", m_AttributeType);
        v("AttributeValue", m_AttributeValue);
        v("UnlockLevel", m_UnlockLevel);
        v("ShowLevel", m_ShowLevel);
        v("Cost", m_Cost);
    }

    std::string m_Name;
    int m_AttributeType = 0;
    // The value is a float beside an int type; the row stores both without interpreting one by the
    // other.
    float m_AttributeValue = 0;
    int m_UnlockLevel = 0;
    int m_ShowLevel = 0;
    int m_Cost = 0;
};

}  // namespace Varnel
