/*
 * Describes one Attribute row as five text cells. The base class template reaches them through
 * Columns, which hands it each member by reference, and callers then read them through const
 * getters.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/framework/datatable/DataTableRowOf.h"

namespace Varnel {

// Table Attribute. One attribute type that a diver level raises.
class DRAttribute : public plat::DataTableRowOf<DRAttribute> {
public:
    static constexpr const char* TableName = "Attribute";
    static constexpr const char* TypeName = "Varnel.DRAttribute";
    // Text column 2 is marked as ignored and has no entry in Columns.
    static constexpr std::uint64_t IgnoredTextColumns = plat::TextColumns({2});

    const std::string& EnumId() const { return m_EnumId; }
    const std::string& Name() const { return m_Name; }
    const std::string& Des() const { return m_Des; }
    const std::string& Icon() const { return m_Icon; }
    const std::string& Atlas() const { return m_Atlas; }

private:
    // Columns is private, so the base needs this friendship to call it.
    friend class plat::DataTableRowOf<DRAttribute>;

    // The cells after Id, in file order.
    template <class Visitor>
    void Columns(Visitor& v) {
        // All five members are strings, so a changed order would still compile yet fill the wrong
        // fields.
        v("EnumId", m_EnumId);
        v("Name", m_Name);
        v("Des", m_Des);
        v("Icon", m_Icon);
        v("Atlas", m_Atlas);
    }

    std::string m_EnumId;
    std::string m_Name;
    std::string m_Des;
    std::string m_Icon;
    std::string m_Atlas;
};

}  // namespace Varnel
