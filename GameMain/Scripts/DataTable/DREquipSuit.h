/*
 * Holds one EquipSuit row, which a visitor can fill through the private Columns and callers read
 * through const getters. The effect is kept as text, and nothing here applies it.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/framework/datatable/DataTableRowOf.h"

namespace Varnel {

// Table EquipSuit. One equipment suit and its effect.
class DREquipSuit : public plat::DataTableRowOf<DREquipSuit> {
public:
    static constexpr const char* TableName = "EquipSuit";
    static constexpr const char* TypeName = "Varnel.DREquipSuit";
    static constexpr std::uint64_t IgnoredTextColumns = 0;

    // Returns the stored int as it is, so a caller that tests it as a condition treats every
    // nonzero value as true.
    int IsSuit() const { return m_IsSuit; }
    const std::string& Name() const { return m_Name; }
    int EquipNeed() const { return m_EquipNeed; }
    const std::string& EffectName() const { return m_EffectName; }
    const std::string& Effect() const { return m_Effect; }
    const std::string& EffectDesc() const { return m_EffectDesc; }

private:
    friend class plat::DataTableRowOf<DREquipSuit>;

    // The cells after Id, in file order.
    template <class Visitor>
    void Columns(Visitor& v) {
        v("IsSuit", m_IsSuit);
        v("Name", m_Name);
        v("EquipNeed", m_EquipNeed);
        v("EffectName", m_EffectName);
        v("Effect", m_Effect);
        v("EffectDesc", m_EffectDesc);
    }

    int m_IsSuit = 0;
    std::string m_Name;
    // Stays 0 until a visitor writes it, so 0 does not tell an unfilled row from a stored zero.
    int m_EquipNeed = 0;
    std::string m_EffectName;
    std::string m_Effect;
    std::string m_EffectDesc;
};

}  // namespace Varnel
