/*
 * Holds one Equip row, mostly as text. The base template, being a friend, can run a visitor over
 * the private members through Columns, and callers read them through const getters.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/framework/datatable/DataTableRowOf.h"

namespace Varnel {

// Table Equip. One equipment design.
class DREquip : public plat::DataTableRowOf<DREquip> {
public:
    static constexpr const char* TableName = "Equip";
    static constexpr const char* TypeName = "Varnel.DREquip";
    static constexpr std::uint64_t IgnoredTextColumns = 0;

    int SuitId() const { return m_SuitId; }
    const std::string& Name() const { return m_Name; }
    const std::string& Part() const { return m_Part; }
    // The attribute and quality texts come back exactly as stored. Splitting or converting them is
    // left to the caller, and the returned reference must not outlive the row.
    const std::string& BasicAttri() const { return m_BasicAttri; }
    const std::string& QualityAttri() const { return m_QualityAttri; }
    const std::string& QualityDesc() const { return m_QualityDesc; }
    const std::string& Icon() const { return m_Icon; }
    const std::string& ChestShopItem() const { return m_ChestShopItem; }

private:
    friend class plat::DataTableRowOf<DREquip>;

    // The cells after Id, in file order.
    template <class Visitor>
    void Columns(Visitor& v) {
        v("SuitId", m_SuitId);
        v("Name", m_Name);
        v("Part", m_Part);
        // Neighbouring calls pass the same type, so swapping two of them still compiles; keep the
        // sequence in step with the table.
        v("BasicAttri", m_BasicAttri);
        v("QualityAttri", m_QualityAttri);
        v("QualityDesc", m_QualityDesc);
        v("Icon", m_Icon);
        v("ChestShopItem", m_ChestShopItem);
    }

    int m_SuitId = 0;
    std::string m_Name;
    std::string m_Part;
    std::string m_BasicAttri;
    std::string m_QualityAttri;
    std::string m_QualityDesc;
    std::string m_Icon;
    std::string m_ChestShopItem;
};

}  // namespace Varnel
