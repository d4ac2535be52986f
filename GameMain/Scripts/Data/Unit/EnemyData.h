/*
 * Reads one Enemy row through a shared const pointer, forwarding each getter to the column behind
 * it. The columns largely match those of UnitData, but the two classes share no base, so a change
 * to a common column has to be made in both.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameMain/Scripts/Data/DataText.h"
#include "GameMain/Scripts/DataTable/DREnemy.h"

namespace Varnel::Data {

// One Enemy row as the game reads it.
class EnemyData {
public:
    // The row must be non-null, as the getters dereference it without a check.
    explicit EnemyData(std::shared_ptr<const DREnemy> row) : m_row(std::move(row)) {}

    int Id() const { return m_row->Id(); }
    // Passed on as the table's int, not narrowed to a bool.
    int IsBoss() const { return m_row->IsBoss(); }
    // Localized at each call and so returned by value; UnitData::Name returns its column as
    // stored.
    std::string Name() const { return DataText::Localized(m_row->Name()); }
    const std::string& Icon() const { return m_row->Icon(); }
    float Radius() const { return m_row->Radius(); }
    float BasePower() const { return m_row->BasePower(); }
    float BaseHealth() const { return m_row->BaseHealth(); }
    float BaseAttackSpeed() const { return m_row->BaseAttackSpeed(); }
    float MoveSpeed() const { return m_row->MoveSpeed(); }
    float RotateSpeed() const { return m_row->RotateSpeed(); }
    float AttackDistance() const { return m_row->AttackDistance(); }
    // An int, while the other speeds here are floats.
    int ProjectileSpeed() const { return m_row->ProjectileSpeed(); }
    float AreaDamageRadius() const { return m_row->AreaDamageRadius(); }
    int CharacterType() const { return m_row->CharacterType(); }
    int EntityId() const { return m_row->EntityId(); }
    int BallisticEntityId() const { return m_row->BallisticEntityId(); }
    int FireSoundId() const { return m_row->FireSoundId(); }
    int HitSoundID() const { return m_row->HitSoundID(); }
    float Scale() const { return m_row->Scale(); }

    const DREnemy& Row() const { return *m_row; }

private:
    std::shared_ptr<const DREnemy> m_row;
};

}  // namespace Varnel::Data
