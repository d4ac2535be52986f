#pragma once

#include <cstdint>
#include <string>

#include "platform/framework/datatable/DataTableRowOf.h"

namespace Varnel {

// Table ItemGroup. One item group and the pool settings it is created with.
class DRItemGroup : public plat::DataTableRowOf<DRItemGroup> {
public:
    static constexpr const char* TableName = "ItemGroup";
    static constexpr const char* TypeName = "Varnel.DRItemGroup";
    static constexpr std::uint64_t IgnoredTextColumns = plat::TextColumns({2});

    const std::string& Name() const { return m_Name; }
    int PoolParamId() const { return m_PoolParamId; }

private:
    friend class plat::DataTableRowOf<DRItemGroup>;

    // The cells after Id, in file order.
    template <class Visitor>
    void Columns(Visitor& v) {
        v("Name", m_Name);
        v("PoolParamId", m_PoolParamId);
    }

    std::string m_Name;
    int m_PoolParamId = 0;
};

}  // namespace Varnel
