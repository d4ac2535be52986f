/*
 * Holds one Monster row: the base figures of an enemy kind, its entity numbers and its skin and
 * sound texts. The befriended base can pass a visitor to Columns, which offers the fifteen members
 * by reference for writing. The getters give the stored values back without scaling, so per-wave
 * or per-level changes have to be made outside the row.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/framework/datatable/DataTableRowOf.h"

namespace Varnel {

// Table Monster. One enemy kind of the waves; Type 3 is a boss.
class DRMonster : public plat::DataTableRowOf<DRMonster> {
public:
    static constexpr const char* TableName = "Monster";
    static constexpr const char* TypeName = "Varnel.DRMonster";
    static constexpr std::uint64_t IgnoredTextColumns = 0;

    const std::string& Name() const { return m_Name; }
    int Type() const { return m_Type; }
    float ATK() const { return m_ATK; }
    float HP() const { return m_HP; }
    float DEF() const { return m_DEF; }
    float Speed() const { return m_Speed; }
    // The text is returned undecoded, as a reference that lasts as long as the row.
    const std::string& BUFF() const { return m_BUFF; }
    int EntityId() const { return m_EntityId; }
    int BallisticEntityId() const { return m_BallisticEntityId; }
    float AttackDistance() const { return m_AttackDistance; }
    const std::string& MonsterSkinName() const { return m_MonsterSkinName; }
    const std::string& BallisticSkinName() const { return m_BallisticSkinName; }
    const std::string& AtkSfx() const { return m_AtkSfx; }
    const std::string& HitSfx() const { return m_HitSfx; }
    float ProjectileSpeed() const { return m_ProjectileSpeed; }

private:
    friend class plat::DataTableRowOf<DRMonster>;

    // The cells after Id, in file order.
    template <class Visitor>
    void Columns(Visitor& v) {
        v("Name", m_Name);
        v("Type", m_Type);
        // ATK to Speed are four floats in a row, so two swapped calls would compile and exchange
        // the figures.
        v("ATK", m_ATK);
        v("HP", m_HP);
        v("DEF", m_DEF);
        v("Speed", m_Speed);
        v("BUFF", m_BUFF);
        v("EntityId", m_EntityId);
        v("BallisticEntityId", m_BallisticEntityId);
        v("AttackDistance", m_AttackDistance);
        v("MonsterSkinName", m_MonsterSkinName);
        v("BallisticSkinName", m_BallisticSkinName);
        v("AtkSfx", m_AtkSfx);
        v("HitSfx", m_HitSfx);
        v("ProjectileSpeed", m_ProjectileSpeed);
    }

    std::string m_Name;
    int m_Type = 0;
    float m_ATK = 0;
    // Begins at 0 like the other numbers, so a row used before filling describes an enemy with no
    // health.
    float m_HP = 0;
    float m_DEF = 0;
    float m_Speed = 0;
    std::string m_BUFF;
    int m_EntityId = 0;
    int m_BallisticEntityId = 0;
    float m_AttackDistance = 0;
    std::string m_MonsterSkinName;
    std::string m_BallisticSkinName;
    std::string m_AtkSfx;
    std::string m_HitSfx;
    // Separate from Speed, so changing one leaves the other as it was.
    float m_ProjectileSpeed = 0;
};

}  // namespace Varnel
