/*
 * Stores one shop item as loose values: texts, integers and ids that this class neither parses nor
 * checks against each other. Columns hands its eleven fields to a visitor in cell order, and the
 * const accessors read them back.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/framework/datatable/DataTableRowOf.h"

namespace Varnel {

// Table ShopItem. One item that a shop cell offers.
class DRShopItem : public plat::DataTableRowOf<DRShopItem> {
public:
    static constexpr const char* TableName = "ShopItem";
    static constexpr const char* TypeName = "Varnel.DRShopItem";
    static constexpr std::uint64_t IgnoredTextColumns = plat::TextColumns({2});

    const std::string& Name() const { return m_Name; }
    int Type() const { return m_Type; }
    const std::string& Item() const { return m_Item; }
    const std::string& Icon() const { return m_Icon; }
    // Free and Ad are int, not bool, so a cell may hold values other than 0 and 1, and their
    // meaning is left to the caller.
    int Free() const { return m_Free; }
    int Ad() const { return m_Ad; }
    // Price and OverPrice are kept as text, so a caller that needs to calculate with them must
    // convert them first and handle text that is not a number.
    const std::string& Price() const { return m_Price; }
    const std::string& PurchaseId() const { return m_PurchaseId; }
    const std::string& OverPrice() const { return m_OverPrice; }
    int TimeLimit() const { return m_TimeLimit; }
    const std::string& TaponId() const { return m_TaponId; }

private:
    friend class plat::DataTableRowOf<DRShopItem>;

    // The cells after Id, in file order.
    template <class Visitor>
    void Columns(Visitor& v) {
        v("Name", m_Name);
        v("Type", m_Type);
        v("Item", m_Item);
        v("Icon", m_Icon);
        v("Free", m_Free);
        v("Ad", m_Ad);
        v("Price", m_Price);
        v("PurchaseId", m_PurchaseId);
        v("OverPrice", m_OverPrice);
        v("TimeLimit", m_TimeLimit);
        v("TaponId", m_TaponId);
    }

    std::string m_Name;
    int m_Type = 0;
    std::string m_Item;
    std::string m_Icon;
    int m_Free = 0;
    int m_Ad = 0;
    std::string m_Price;
    std::string m_PurchaseId;
    std::string m_OverPrice;
    int m_TimeLimit = 0;
    std::string m_TaponId;
};

}  // namespace Varnel
