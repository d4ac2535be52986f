#pragma once

#include <cstdint>

#include "platform/framework/datatable/DataTableRowOf.h"

namespace Varnel {

// Table CharactorLv. One hero level: the cost of the next step and the stat factor.
class DRCharactorLv : public plat::DataTableRowOf<DRCharactorLv> {
public:
    static constexpr const char* TableName = "CharactorLv";
    static constexpr const char* TypeName = "Varnel.DRCharactorLv";
    static constexpr std::uint64_t IgnoredTextColumns = 0;

    int CardCost() const { return m_CardCost; }
    int TokenCost() const { return m_TokenCost; }
    float Multiple() const { return m_Multiple; }

private:
    friend class plat::DataTableRowOf<DRCharactorLv>;

    // The cells after Id, in file order.
    template <class Visitor>
    void Columns(Visitor& v) {
        v("CardCost", m_CardCost);
        v("TokenCost", m_TokenCost);
        v("Multiple", m_Multiple);
    }

    int m_CardCost = 0;
    int m_TokenCost = 0;
    float m_Multiple = 0;
};

}  // namespace Varnel
