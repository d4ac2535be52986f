/*
 * Holds one EquipQuality row. Columns exposes the private members by reference to a visitor from
 * the befriended base, while other code gets read-only access through the getters.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/framework/datatable/DataTableRowOf.h"

namespace Varnel {

// Table EquipQuality. One equipment quality (1 White to 6 Red).
class DREquipQuality : public plat::DataTableRowOf<DREquipQuality> {
public:
    static constexpr const char* TableName = "EquipQuality";
    static constexpr const char* TypeName = "Varnel.DREquipQuality";
    // Fixed at compile time and shared by the type; it takes no space in a row.
    static constexpr std::uint64_t IgnoredTextColumns = plat::TextColumns({2});

    float Multiple() const { return m_Multiple; }
    int MaxLevel() const { return m_MaxLevel; }
    const std::string& Icon() const { return m_Icon; }
    const std::string& QualityName() const { return m_QualityName; }
    const std::string& QualityNameColor() const { return m_QualityNameColor; }

private:
    friend class plat::DataTableRowOf<DREquipQuality>;

    // The cells after Id, in file order.
    template <class Visitor>
    void Columns(Visitor& v) {
        v("Multiple", m_Multiple);
        v("MaxLevel", m_MaxLevel);
        v("Icon", m_Icon);
        v("QualityName", m_QualityName);
        v("QualityNameColor", m_QualityNameColor);
    }

    // Starts at 0, not 1, so a row read before it is filled would scale 50 to 0.
    float m_Multiple = 0;
    int m_MaxLevel = 0;
    std::string m_Icon;
    std::string m_QualityName;
    std::string m_QualityNameColor;
};

}  // namespace Varnel
