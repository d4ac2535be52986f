#pragma once

#include <cstdint>
#include <string>

#include "platform/framework/datatable/DataTableRowOf.h"

namespace Varnel {

// Table UIGroup. One screen group of the framework's UI module.
class DRUIGroup : public plat::DataTableRowOf<DRUIGroup> {
public:
    static constexpr const char* TableName = "UIGroup";
    static constexpr const char* TypeName = "Varnel.DRUIGroup";
    static constexpr std::uint64_t IgnoredTextColumns = plat::TextColumns({2});

    const std::string& Name() const { return m_Name; }
    int Depth() const { return m_Depth; }

private:
    friend class plat::DataTableRowOf<DRUIGroup>;

    // The cells after Id, in file order.
    template <class Visitor>
    void Columns(Visitor& v) {
        v("Name", m_Name);
        v("Depth", m_Depth);
    }

    std::string m_Name;
    int m_Depth = 0;
};

}  // namespace Varnel
