/*
 * Carries the figures and display texts of one research entry, without doing any calculation on
 * them. A visitor passed to Columns meets the eleven fields in cell order, and the const accessors
 * expose them afterwards. Code that combines Base, GrowthRate, Exponent and CalcuType has to live
 * with the callers.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/framework/datatable/DataTableRowOf.h"

namespace Varnel {

// Table Research. One research of a unit.
class DRResearch : public plat::DataTableRowOf<DRResearch> {
public:
    static constexpr const char* TableName = "Research";
    static constexpr const char* TypeName = "Varnel.DRResearch";
    static constexpr std::uint64_t IgnoredTextColumns = 0;

    int UnitId() const { return m_UnitId; }
    // Returns a reference into the row, as the other text accessors do, so copy the string if it
    // must outlive the row.
    const std::string& EnumKey() const { return m_EnumKey; }
    const std::string& Title() const { return m_Title; }
    const std::string& Icon() const { return m_Icon; }
    const std::string& Description() const { return m_Description; }
    float Base() const { return m_Base; }
    float GrowthRate() const { return m_GrowthRate; }
    int Exponent() const { return m_Exponent; }
    int Level() const { return m_Level; }
    int MaxLevel() const { return m_MaxLevel; }
    int CalcuType() const { return m_CalcuType; }

private:
    friend class plat::DataTableRowOf<DRResearch>;

    // The cells after Id, in file order.
    template <class Visitor>
    void Columns(Visitor& v) {
        v("UnitId", m_UnitId);
        v("EnumKey", m_EnumKey);
        v("Title", m_Title);
        v("Icon", m_Icon);
        v("Description", m_Description);
        // Sixth cell after Id. Base and GrowthRate are float but Exponent is int, so a visitor
        // with typed overloads treats the eighth cell as a whole number.
        v("Base", m_Base);
        v("GrowthRate", m_GrowthRate);
        v("Exponent", m_Exponent);
        v("Level", m_Level);
        v("MaxLevel", m_MaxLevel);
        v("CalcuType", m_CalcuType);
    }

    int m_UnitId = 0;
    std::string m_EnumKey;
    std::string m_Title;
    std::string m_Icon;
    std::string m_Description;
    float m_Base = 0;
    float m_GrowthRate = 0;
    int m_Exponent = 0;
    int m_Level = 0;
    int m_MaxLevel = 0;
    int m_CalcuType = 0;
};

}  // namespace Varnel
