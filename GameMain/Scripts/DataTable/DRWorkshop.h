/*
 * Defines one workshop attribute through its texts, its display format and the inputs for its cost
 * and value. The class only stores these inputs, and CalcuType, the bases and the growth rate are
 * interpreted by callers. Columns visits the eleven fields in cell order, and the accessors read
 * them back.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/framework/datatable/DataTableRowOf.h"

namespace Varnel {

// Table Workshop. One workshop attribute.
class DRWorkshop : public plat::DataTableRowOf<DRWorkshop> {
public:
    static constexpr const char* TableName = "Workshop";
    static constexpr const char* TypeName = "Varnel.DRWorkshop";
    // Lists two indices, while the other row classes with ignored text columns list just 2.
    // Recheck both when columns of the table are added or moved.
    static constexpr std::uint64_t IgnoredTextColumns = plat::TextColumns({2, 4});

    const std::string& EnumName() const { return m_EnumName; }
    const std::string& Title() const { return m_Title; }
    const std::string& Description() const { return m_Description; }
    int CalcuType() const { return m_CalcuType; }
    const std::string& ValueFormat() const { return m_ValueFormat; }
    int ValueFraction() const { return m_ValueFraction; }
    int CostBase() const { return m_CostBase; }
    float ValueBase() const { return m_ValueBase; }
    float ValueGrowthRate() const { return m_ValueGrowthRate; }
    // An int used as stored, so this class does not round ValueBase or ValueGrowthRate when it is
    // set.
    int ValueIsInteger() const { return m_ValueIsInteger; }
    int ValueMaxLevel() const { return m_ValueMaxLevel; }

private:
    friend class plat::DataTableRowOf<DRWorkshop>;

    // The cells after Id, in file order.
    template <class Visitor>
    void Columns(Visitor& v) {
        v("EnumName", m_EnumName);
        v("Title", m_Title);
        v("Description", m_Description);
        v("CalcuType", m_CalcuType);
        // A text cell between integer cells: CalcuType is the fourth cell after Id, ValueFormat
        // the fifth and ValueFraction the sixth.
        v("ValueFormat", m_ValueFormat);
        v("ValueFraction", m_ValueFraction);
        v("CostBase", m_CostBase);
        v("ValueBase", m_ValueBase);
        v("ValueGrowthRate", m_ValueGrowthRate);
        v("ValueIsInteger", m_ValueIsInteger);
        v("ValueMaxLevel", m_ValueMaxLevel);
    }

    std::string m_EnumName;
    std::string m_Title;
    std::string m_Description;
    int m_CalcuType = 0;
    std::string m_ValueFormat;
    int m_ValueFraction = 0;
    int m_CostBase = 0;
    float m_ValueBase = 0;
    float m_ValueGrowthRate = 0;
    int m_ValueIsInteger = 0;
    int m_ValueMaxLevel = 0;
};

}  // namespace Varnel
