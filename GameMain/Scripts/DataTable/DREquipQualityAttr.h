#pragma once

#include <cstdint>
#include <string>

#include "platform/framework/datatable/DataTableRowOf.h"

namespace Varnel {

// Table EquipQualityAttr. One quality attribute (loaded and indexed, read by nothing).
class DREquipQualityAttr : public plat::DataTableRowOf<DREquipQualityAttr> {
public:
    static constexpr const char* TableName = "EquipQualityAttr";
    static constexpr const char* TypeName = "Varnel.DREquipQualityAttr";
    static constexpr std::uint64_t IgnoredTextColumns = 0;

    const std::string& Desc() const { return m_Desc; }
    const std::string& Name() const { return m_Name; }

private:
    friend class plat::DataTableRowOf<DREquipQualityAttr>;

    // The cells after Id, in file order.
    template <class Visitor>
    void Columns(Visitor& v) {
        v("Desc", m_Desc);
        v("Name", m_Name);
    }

    std::string m_Desc;
    std::string m_Name;
};

}  // namespace Varnel
