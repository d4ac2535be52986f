/*
 * Holds one Function row: a text and two pairs of type and value. The base can reach Columns as a
 * friend and let a visitor write the members, which the getters return unchanged.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/framework/datatable/DataTableRowOf.h"

namespace Varnel {

// Table Function. One unlockable function.
class DRFunction : public plat::DataTableRowOf<DRFunction> {
public:
    static constexpr const char* TableName = "Function";
    static constexpr const char* TypeName = "Varnel.DRFunction";
    static constexpr std::uint64_t IgnoredTextColumns = plat::TextColumns({2});

    const std::string& Function() const { return m_Function; }
    int Type() const { return m_Type; }
    int Value() const { return m_Value; }
    int RewardType() const { return m_RewardType; }
    int RewardValue() const { return m_RewardValue; }

private:
    friend class plat::DataTableRowOf<DRFunction>;

    // The cells after Id, in file order.
    template <class Visitor>
    void Columns(Visitor& v) {
        v("Function", m_Function);
        v("Type", m_Type);
        // Value and RewardValue are both int, as are the two types, so a mixed-up member would
        // compile and put a number in the wrong field.
        v("Value", m_Value);
        v("RewardType", m_RewardType);
        v("RewardValue", m_RewardValue);
    }

    std::string m_Function;
    int m_Type = 0;
    int m_Value = 0;
    int m_RewardType = 0;
    int m_RewardValue = 0;
};

}  // namespace Varnel
