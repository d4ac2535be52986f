/*
 * Offers one Unit row to the game as read-only getters that forward to a shared const row. Nothing
 * is computed or converted here, so the values are the table's base figures and any change from
 * upgrades has to be applied by the caller.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameMain/Scripts/DataTable/DRUnit.h"

namespace Varnel::Data {

// One Unit row as the game reads it.
class UnitData {
public:
    // Shares ownership of the row, which must not be null for any getter to work.
    explicit UnitData(std::shared_ptr<const DRUnit> row) : m_row(std::move(row)) {}

    int Id() const { return m_row->Id(); }
    // Name and Description are the stored column text; neither goes through DataText as
    // EnemyData::Name does.
    const std::string& Name() const { return m_row->Name(); }
    const std::string& Description() const { return m_row->Description(); }
    const std::string& Icon() const { return m_row->Icon(); }
    float Radius() const { return m_row->Radius(); }
    float BasePower() const { return m_row->BasePower(); }
    float BaseHealth() const { return m_row->BaseHealth(); }
    float BaseAttackSpeed() const { return m_row->BaseAttackSpeed(); }
    float MoveSpeed() const { return m_row->MoveSpeed(); }
    float RotateSpeed() const { return m_row->RotateSpeed(); }
    float AttackDistance() const { return m_row->AttackDistance(); }
    // An int like its EnemyData counterpart, so mixing it with the float speeds converts it.
    int ProjectileSpeed() const { return m_row->ProjectileSpeed(); }
    float AreaDamageRadius() const { return m_row->AreaDamageRadius(); }
    int CharacterType() const { return m_row->CharacterType(); }
    int EntityId() const { return m_row->EntityId(); }
    int BallisticEntityId() const { return m_row->BallisticEntityId(); }
    int FireSoundId() const { return m_row->FireSoundId(); }
    int HitSoundID() const { return m_row->HitSoundID(); }
    float Scale() const { return m_row->Scale(); }

    const DRUnit& Row() const { return *m_row; }

private:
    std::shared_ptr<const DRUnit> m_row;
};

}  // namespace Varnel::Data
