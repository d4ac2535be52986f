/*
 * Bundles the base values of one unit: texts, combat and movement figures, and integer ids for its
 * entity, projectile entity and sounds. Columns walks through nineteen fields in cell order for
 * whatever visitor the base class supplies, and const accessors return them unmodified. No
 * modifiers are applied here, and the ids are not looked up, so callers do both.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/framework/datatable/DataTableRowOf.h"

namespace Varnel {

// Table Unit. One unit of the unit tables.
class DRUnit : public plat::DataTableRowOf<DRUnit> {
public:
    static constexpr const char* TableName = "Unit";
    // DataRowRegistration files the factory and the placement under this string. It has to stay
    // "Varnel.DR" followed by TableName, because rows are looked up by that combined name.
    static constexpr const char* TypeName = "Varnel.DRUnit";
    static constexpr std::uint64_t IgnoredTextColumns = 0;

    const std::string& Name() const { return m_Name; }
    const std::string& EnumKey() const { return m_EnumKey; }
    const std::string& Description() const { return m_Description; }
    const std::string& Icon() const { return m_Icon; }
    float Radius() const { return m_Radius; }
    float BasePower() const { return m_BasePower; }
    float BaseHealth() const { return m_BaseHealth; }
    float BaseAttackSpeed() const { return m_BaseAttackSpeed; }
    float MoveSpeed() const { return m_MoveSpeed; }
    float RotateSpeed() const { return m_RotateSpeed; }
    float AttackDistance() const { return m_AttackDistance; }
    // An int, unlike the other speeds, which are float. Convert it before dividing when the
    // fraction matters.
    int ProjectileSpeed() const { return m_ProjectileSpeed; }
    float AreaDamageRadius() const { return m_AreaDamageRadius; }
    int CharacterType() const { return m_CharacterType; }
    int EntityId() const { return m_EntityId; }
    int BallisticEntityId() const { return m_BallisticEntityId; }
    int FireSoundId() const { return m_FireSoundId; }
    int HitSoundID() const { return m_HitSoundID; }
    float Scale() const { return m_Scale; }

private:
    friend class plat::DataTableRowOf<DRUnit>;

    // The cells after Id, in file order.
    template <class Visitor>
    void Columns(Visitor& v) {
        v("Name", m_Name);
        v("EnumKey", m_EnumKey);
        v("Description", m_Description);
        v("Icon", m_Icon);
        v("Radius", m_Radius);
        // Sixth cell after Id. The seven cells from Radius to AttackDistance are all float, so a
        // wrong order among them goes unnoticed by the compiler: swapping MoveSpeed and
        // RotateSpeed, the ninth and tenth, would exchange movement and turning values.
        v("BasePower", m_BasePower);
        v("BaseHealth", m_BaseHealth);
        v("BaseAttackSpeed", m_BaseAttackSpeed);
        v("MoveSpeed", m_MoveSpeed);
        v("RotateSpeed", m_RotateSpeed);
        v("AttackDistance", m_AttackDistance);
        v("ProjectileSpeed", m_ProjectileSpeed);
        v("AreaDamageRadius", m_AreaDamageRadius);
        v("CharacterType", m_CharacterType);
        v("EntityId", m_EntityId);
        v("BallisticEntityId", m_BallisticEntityId);
        v("FireSoundId", m_FireSoundId);
        // The label is spelled with a capital "ID", unlike FireSoundId, and must be matched
        // exactly wherever columns are found by name.
        v("HitSoundID", m_HitSoundID);
        v("Scale", m_Scale);
    }

    std::string m_Name;
    std::string m_EnumKey;
    std::string m_Description;
    std::string m_Icon;
    float m_Radius = 0;
    float m_BasePower = 0;
    float m_BaseHealth = 0;
    float m_BaseAttackSpeed = 0;
    float m_MoveSpeed = 0;
    float m_RotateSpeed = 0;
    float m_AttackDistance = 0;
    int m_ProjectileSpeed = 0;
    float m_AreaDamageRadius = 0;
    int m_CharacterType = 0;
    int m_EntityId = 0;
    int m_BallisticEntityId = 0;
    int m_FireSoundId = 0;
    int m_HitSoundID = 0;
    // An unfilled row has scale 0 rather than 1.
    float m_Scale = 0;
};

}  // namespace Varnel
