/*
 * Groups shop entries under a name and a description, with two integer lists of ids or positions
 * left for callers to interpret. Columns feeds a visitor the two texts first and then the two
 * lists.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/framework/datatable/DataTableRowOf.h"

namespace Varnel {

// Table ShopCategory. One section of the shop screen.
class DRShopCategory : public plat::DataTableRowOf<DRShopCategory> {
public:
    static constexpr const char* TableName = "ShopCategory";
    static constexpr const char* TypeName = "Varnel.DRShopCategory";
    static constexpr std::uint64_t IgnoredTextColumns = 0;

    const std::string& Name() const { return m_Name; }
    const std::string& Desc() const { return m_Desc; }
    // Despite the singular name this is a list, possibly empty. The returned reference is valid
    // only while the row exists.
    const std::vector<int>& ItemId() const { return m_ItemId; }
    const std::vector<int>& TopItem() const { return m_TopItem; }

private:
    friend class plat::DataTableRowOf<DRShopCategory>;

    // The cells after Id, in file order.
    template <class Visitor>
    void Columns(Visitor& v) {
        v("Name", m_Name);
        v("Desc", m_Desc);
        v("ItemId", m_ItemId);
        v("TopItem", m_TopItem);
    }

    std::string m_Name;
    std::string m_Desc;
    std::vector<int> m_ItemId;
    std::vector<int> m_TopItem;
};

}  // namespace Varnel
