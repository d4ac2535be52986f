#pragma once

#include <cstdint>
#include <string>

#include "platform/framework/datatable/DataTableRowOf.h"

namespace Varnel {

// Table Item. One item shown inside forms: its template asset and item group.
class DRItem : public plat::DataTableRowOf<DRItem> {
public:
    static constexpr const char* TableName = "Item";
    static constexpr const char* TypeName = "Varnel.DRItem";
    static constexpr std::uint64_t IgnoredTextColumns = plat::TextColumns({2});

    const std::string& Name() const { return m_Name; }
    int AssetId() const { return m_AssetId; }
    int ItemGroupId() const { return m_ItemGroupId; }

private:
    friend class plat::DataTableRowOf<DRItem>;

    // The cells after Id, in file order.
    template <class Visitor>
    void Columns(Visitor& v) {
        v("Name", m_Name);
        v("AssetId", m_AssetId);
        v("ItemGroupId", m_ItemGroupId);
    }

    std::string m_Name;
    int m_AssetId = 0;
    int m_ItemGroupId = 0;
};

}  // namespace Varnel
