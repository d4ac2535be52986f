/*
 * Holds one DailyShop row. The public side has getters but no setters; writing goes through the
 * private Columns, which passes the members by reference to a visitor supplied by the befriended
 * base.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/framework/datatable/DataTableRowOf.h"

namespace Varnel {

// Table DailyShop. One daily-shop offer.
class DRDailyShop : public plat::DataTableRowOf<DRDailyShop> {
public:
    static constexpr const char* TableName = "DailyShop";
    static constexpr const char* TypeName = "Varnel.DRDailyShop";
    static constexpr std::uint64_t IgnoredTextColumns = 0;

    const std::string& SlotId() const { return m_SlotId; }
    const std::string& Name() const { return m_Name; }
    const std::string& Item() const { return m_Item; }
    float Price() const { return m_Price; }
    int Discount() const { return m_Discount; }
    const std::string& AmountWeight() const { return m_AmountWeight; }
    const std::string& TotalPrice() const { return m_TotalPrice; }
    int DailyFree() const { return m_DailyFree; }
    int DailyAd() const { return m_DailyAd; }

private:
    friend class plat::DataTableRowOf<DRDailyShop>;

    // The cells after Id, in file order.
    template <class Visitor>
    void Columns(Visitor& v) {
        v("SlotId", m_SlotId);
        v("Name", m_Name);
        v("Item", m_Item);
        // Price is a float while TotalPrice below is text, so a visitor must accept float& and
        // std::string& as well as int&. A missing overload stops the build when Columns is
        // instantiated.
        v("Price", m_Price);
        v("Discount", m_Discount);
        v("AmountWeight", m_AmountWeight);
        v("TotalPrice", m_TotalPrice);
        v("DailyFree", m_DailyFree);
        v("DailyAd", m_DailyAd);
    }

    std::string m_SlotId;
    std::string m_Name;
    std::string m_Item;
    float m_Price = 0;
    int m_Discount = 0;
    std::string m_AmountWeight;
    std::string m_TotalPrice;
    // Kept as int, not bool; an unfilled row reports 0 here.
    int m_DailyFree = 0;
    int m_DailyAd = 0;
};

}  // namespace Varnel
