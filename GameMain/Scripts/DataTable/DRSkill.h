/*
 * Keeps the texts, type, unlock cost, icon and sound names of one skill. The nine fields pass
 * through Columns in cell order and are afterwards read through const accessors.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/framework/datatable/DataTableRowOf.h"

namespace Varnel {

// Table Skill. One hero skill or talent.
class DRSkill : public plat::DataTableRowOf<DRSkill> {
public:
    static constexpr const char* TableName = "Skill";
    static constexpr const char* TypeName = "Varnel.DRSkill";
    static constexpr std::uint64_t IgnoredTextColumns = 0;

    int Chara() const { return m_Chara; }
    const std::string& Name() const { return m_Name; }
    // Separate from Name: the two come from different cells, the second and the third after Id, so
    // neither can stand in for the other.
    const std::string& SkillName() const { return m_SkillName; }
    int Type() const { return m_Type; }
    const std::string& Desc() const { return m_Desc; }
    int UnlockCost() const { return m_UnlockCost; }
    const std::string& Icon() const { return m_Icon; }
    // AtkSfx and HitSfx are strings, unlike the integer sound ids in DRUnit, so the two kinds of
    // reference cannot be exchanged.
    const std::string& AtkSfx() const { return m_AtkSfx; }
    const std::string& HitSfx() const { return m_HitSfx; }

private:
    friend class plat::DataTableRowOf<DRSkill>;

    // The cells after Id, in file order.
    template <class Visitor>
    void Columns(Visitor& v) {
        v("Chara", m_Chara);
        v("Name", m_Name);
        v("SkillName", m_SkillName);
        v("Type", m_Type);
        v("Desc", m_Desc);
        v("UnlockCost", m_UnlockCost);
        v("Icon", m_Icon);
        v("AtkSfx", m_AtkSfx);
        v("HitSfx", m_HitSfx);
    }

    int m_Chara = 0;
    std::string m_Name;
    std::string m_SkillName;
    int m_Type = 0;
    std::string m_Desc;
    int m_UnlockCost = 0;
    std::string m_Icon;
    std::string m_AtkSfx;
    std::string m_HitSfx;
};

}  // namespace Varnel
