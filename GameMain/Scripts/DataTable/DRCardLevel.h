#pragma once

#include <cstdint>

#include "platform/framework/datatable/DataTableRowOf.h"

namespace Varnel {

// Table CardLevel. Card copies needed to reach a card level.
class DRCardLevel : public plat::DataTableRowOf<DRCardLevel> {
public:
    static constexpr const char* TableName = "CardLevel";
    static constexpr const char* TypeName = "Varnel.DRCardLevel";
    static constexpr std::uint64_t IgnoredTextColumns = 0;

    int CardNum() const { return m_CardNum; }

private:
    friend class plat::DataTableRowOf<DRCardLevel>;

    // The cells after Id, in file order.
    template <class Visitor>
    void Columns(Visitor& v) {
        v("CardNum", m_CardNum);
    }

    int m_CardNum = 0;
};

}  // namespace Varnel
