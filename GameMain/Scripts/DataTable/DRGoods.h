/*
 * Holds one Goods row, with four texts followed by four ints. Columns lets the befriended base
 * pass these members to a visitor for writing, and outside code can only read them through the
 * getters.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/framework/datatable/DataTableRowOf.h"

namespace Varnel {

// Table Goods. One kind of goods shown by the item widget.
class DRGoods : public plat::DataTableRowOf<DRGoods> {
public:
    static constexpr const char* TableName = "Goods";
    static constexpr const char* TypeName = "Varnel.DRGoods";
    static constexpr std::uint64_t IgnoredTextColumns = plat::TextColumns({2});

    const std::string& Name() const { return m_Name; }
    const std::string& Des() const { return m_Des; }
    const std::string& Icon() const { return m_Icon; }
    const std::string& Atlas() const { return m_Atlas; }
    int EnumType() const { return m_EnumType; }
    // Returns the bare number; the row neither looks up the target nor checks that it exists.
    int TableId() const { return m_TableId; }
    int EntityId() const { return m_EntityId; }
    int Quality() const { return m_Quality; }

private:
    friend class plat::DataTableRowOf<DRGoods>;

    // The cells after Id, in file order.
    template <class Visitor>
    void Columns(Visitor& v) {
        v("Name", m_Name);
        v("Des", m_Des);
        // Icon and Atlas are separate texts of the same type, so exchanging these calls would go
        // unnoticed by the compiler.
        v("Icon", m_Icon);
        v("Atlas", m_Atlas);
        v("EnumType", m_EnumType);
        v("TableId", m_TableId);
        v("EntityId", m_EntityId);
        v("Quality", m_Quality);
    }

    std::string m_Name;
    std::string m_Des;
    std::string m_Icon;
    std::string m_Atlas;
    int m_EnumType = 0;
    int m_TableId = 0;
    int m_EntityId = 0;
    int m_Quality = 0;
};

}  // namespace Varnel
