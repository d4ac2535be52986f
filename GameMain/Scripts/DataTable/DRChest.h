/*
 * Holds one row of the Chest table in private members that outside code reads through const
 * getters. The base template is a friend, so it can reach the private Columns, which hands a
 * visitor each member by reference together with its column name. A visitor can therefore fill the
 * row in place.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/framework/datatable/DataTableRowOf.h"

namespace Varnel {

// Table Chest. One key chest of the shop.
class DRChest : public plat::DataTableRowOf<DRChest> {
public:
    static constexpr const char* TableName = "Chest";
    static constexpr const char* TypeName = "Varnel.DRChest";
    static constexpr std::uint64_t IgnoredTextColumns = 0;

    const std::string& Name() const { return m_Name; }
    int AdCD() const { return m_AdCD; }
    const std::string& Price() const { return m_Price; }
    const std::string& NormalRate() const { return m_NormalRate; }
    int GuaranteeTimes() const { return m_GuaranteeTimes; }
    const std::string& GuaranteeRate() const { return m_GuaranteeRate; }
    const std::string& Desc() const { return m_Desc; }
    const std::string& TaponId() const { return m_TaponId; }

private:
    friend class plat::DataTableRowOf<DRChest>;

    // The cells after Id, in file order.
    template <class Visitor>
    void Columns(Visitor& v) {
        v("Name", m_Name);
        v("AdCD", m_AdCD);
        v("Price", m_Price);
        v("NormalRate", m_NormalRate);
        v("GuaranteeTimes", m_GuaranteeTimes);
        v("GuaranteeRate", m_GuaranteeRate);
        v("Desc", m_Desc);
        v("TaponId", m_TaponId);
    }

    std::string m_Name;
    int m_AdCD = 0;
    // Price and the two rates stay as text: the row does no parsing, so a caller that needs
    // numbers must convert them.
    std::string m_Price;
    std::string m_NormalRate;
    int m_GuaranteeTimes = 0;
    std::string m_GuaranteeRate;
    std::string m_Desc;
    std::string m_TaponId;
};

}  // namespace Varnel
